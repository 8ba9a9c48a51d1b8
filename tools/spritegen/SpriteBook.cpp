/*
 * Builds sprite recipes and renders them to disk. A recipe stores its drawing as a callback, which
 * WriteSprite runs on a fresh canvas before saving the PNG and, for a stretchable sprite, the
 * border sidecar.
 */
#include "SpriteBook.h"

#include <fstream>
#include <system_error>
#include <utility>

namespace spritegen {

SpriteRecipe Icon(std::string path, int pixels, std::function<void(Canvas&)> draw) {
    // The scale fits the design box to the icon: 64 pixels over 128 units gives 0.5.
    return {std::move(path), pixels,
            pixels,          static_cast<float>(pixels) / Canvas::kDesignSize,
            std::nullopt,    std::move(draw)};
}

SpriteRecipe Sliced(std::string path, int width, int height, Border border,
                    std::function<void(Canvas&)> draw) {
    return {std::move(path), width, height, 1.0f, border, std::move(draw)};
}

bool WriteSprite(const std::filesystem::path& root, const SpriteRecipe& recipe,
                 std::string& error) {
    const std::filesystem::path file = root / (recipe.path + ".png");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Tests the error code, not the return value, which is also false when the folder already
    // exists.
    if (ec) {
        error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    Canvas canvas(recipe.width, recipe.height, recipe.pixelsPerUnit);
    recipe.draw(canvas);
    if (!canvas.WritePng(file)) {
        error = "cannot write " + file.string();
        return false;
    }
    // Sprites without a border are finished once the PNG is written.
    if (!recipe.border) return true;
    const Border& b = *recipe.border;
    const std::filesystem::path sidecar = root / (recipe.path + ".sprite.json");
    std::ofstream out(sidecar, std::ios::binary);
    out << "{ \"border\": [" << b.left << ", " << b.bottom << ", " << b.right << ", " << b.top
        << "] }\n";
    if (!out) {
        error = "cannot write " + sidecar.string();
        return false;
    }
    return true;
}

}  // namespace spritegen
