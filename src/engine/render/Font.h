// Fonts: FreeType faces with glyphs rasterised on demand, per pixel size, into CPU-side atlas
// textures (white, coverage in alpha). Metrics work headless, without a GPU. The default font is
// the system CJK font (WenQuanYi Micro Hei): its Debian package's file, else fontconfig's match,
// unless QV_FONT or SetDefaultPath names a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

class Font {
public:
    struct Glyph {
        const Texture* atlas = nullptr;  // null for glyphs without pixels (spaces)
        Rect uv;                         // 0..1 inside the atlas
        Vector2 offset;                  // pen position to the quad's bottom-left, pixels, y up
        Vector2 size;                    // quad size in pixels
        float advance = 0.0f;
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The shared default font; null (logged once) when no font file can be found or opened.
    static std::shared_ptr<Font> Default();
    // Uses this file for Default() from now on (a setting); an empty path returns to the search:
    // $QV_FONT, else the packaged WenQuanYi Micro Hei, else fontconfig's match for it.
    static void SetDefaultPath(std::filesystem::path file);
    // Opens a font file (face `faceIndex` of a collection); null when it cannot be read.
    static std::shared_ptr<Font> Open(const std::filesystem::path& file, int faceIndex = 0);

    float Advance(char32_t c, int pixelSize);
    float LineHeight(int pixelSize);
    float Ascent(int pixelSize);
    float Descent(int pixelSize);  // below the baseline, positive
    float Kerning(char32_t a, char32_t b, int pixelSize);
    bool HasGlyph(char32_t c) const;
    const Glyph& GetGlyph(char32_t c, int pixelSize);

    // Atlas pages, each kAtlasSize square: a page holds about 150 glyphs of 40 pixels, and a
    // small page is quick to fill and upload when the first text is drawn.
    const std::vector<std::unique_ptr<Texture>>& atlases() const { return atlases_; }
    static constexpr int kAtlasSize = 512;

private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    void Place(int width, int height, int& x, int& y, int& page);
    void SelectSize(int pixelSize);

    std::unique_ptr<Face> face_;
    int selectedSize_ = 0;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::vector<std::unique_ptr<Texture>> atlases_;
    // Shelf packing of the current atlas page.
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace engine
