// ImGuiFonts: the Dear ImGui font atlas of the overlay, filled from the engine's default font
// (the CJK font the canvas uses) so Chinese text shows. It holds one ImFont per pixel size in use
// with only the glyphs the GUI has asked for (printable ASCII to start with), so the atlas stays
// small whatever the texts are. Controls announce their texts with Require during a pass; new
// glyphs are rasterised by the next Rebuild, which must run outside a pass. The atlas pixels live
// in an engine Texture (white, coverage in alpha) that draw commands name as their texture.
// Without a default font, each size falls back to Dear ImGui's built-in ASCII font.
#pragma once

#include <imgui.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

class ImGuiFonts {
public:
    ImGuiFonts();
    ImGuiFonts(const ImGuiFonts&) = delete;
    ImGuiFonts& operator=(const ImGuiFonts&) = delete;

    ImFontAtlas& atlas() { return atlas_; }
    Texture& texture() { return texture_; }

    // The font for `pixelSize`, or null while the atlas has none for it yet.
    ImFont* Find(int pixelSize) const;
    // Marks the glyphs of a UTF-8 text at `pixelSize` as needed.
    void Require(std::string_view text, int pixelSize);
    // Glyphs or sizes were asked for since the last Rebuild.
    bool dirty() const { return dirty_; }
    // Builds the atlas and its texture anew when dirty.
    void Rebuild();

private:
    struct Size {
        int pixels = 0;
        // One bit per code point of the basic plane that the atlas holds or will hold.
        std::vector<uint32_t> wanted;
        std::vector<ImWchar> glyphs;
        ImFont* font = nullptr;
    };
    Size& SizeFor(int pixelSize);
    void Want(Size& size, unsigned codePoint);
    void AddGlyphs(Size& size, float baseline);
    void CopyGlyphs();

    std::shared_ptr<Font> font_;
    ImFontAtlas atlas_;
    Texture texture_;
    std::vector<Size> sizes_;
    // Custom atlas rectangles and the engine glyphs to copy into them after a build.
    struct Placed {
        int rect;
        Font::Glyph glyph;
    };
    std::vector<Placed> placed_;
    bool dirty_ = true;
};

}  // namespace engine
