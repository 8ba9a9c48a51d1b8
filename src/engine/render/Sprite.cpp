/*
 * Builds sprites from textures and image files. LoadFile decodes the image, lets Create wrap it
 * whole, then applies the border from the sidecar if there is one. The pixel rectangle stored on
 * the sprite is turned into texture coordinates only when uv() is called, so later changes to it
 * take effect.
 */
#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// Reads {"border": [l, b, r, t]} from a sidecar file.
void ReadSidecar(const std::filesystem::path& file, Sprite& sprite) {
    std::ifstream in(file);
    if (!in) return;
    // With exceptions off, bad JSON yields a discarded value, which fails the is_object test
    // below.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    const auto validBorder = [&doc] {
        // A missing border is valid. The test must also come first, because indexing a const
        // object with an absent key is undefined.
        if (!doc.contains("border")) return true;
        const auto& v = doc["border"];
        if (!v.is_array() || v.size() != 4) return false;
        return std::all_of(v.begin(), v.end(), [](const auto& n) { return n.is_number(); });
    };
    if (!doc.is_object() || !validBorder()) {
        Log::Error("Sprite sidecar " + file.string() + " is malformed; ignored");
        return;
    }
    if (doc.contains("border")) {
        const auto& b = doc["border"];
        sprite.border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(),
                         b[3].get<float>()};
    }
}

const ResourceLoaderRegistrar<Sprite> spriteLoader(".png", &Sprite::LoadFile);
const ResourceLoaderRegistrar<Texture> textureLoader(".png", &Texture::LoadFile);

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    // The size is read before the texture pointer is moved from below.
    sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->width()),
                    static_cast<float>(texture->height())};
    sprite->texture = std::move(texture);
    sprite->name = std::move(name);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::LoadFile(const std::filesystem::path& file) {
    auto sprite = Create(Texture::LoadFile(file), file.stem().string());
    if (!sprite) return nullptr;
    std::filesystem::path sidecar = file;
    sidecar.replace_extension(".sprite.json");
    ReadSidecar(sidecar, *sprite);
    return sprite;
}

Rect Sprite::uv() const {
    // Without a usable size the whole range is returned, which avoids dividing by zero. Otherwise
    // x = 16 and width = 32 in a texture 64 wide give 0.25 and 0.5.
    if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
