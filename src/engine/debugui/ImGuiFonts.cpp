#include "engine/debugui/ImGuiFonts.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "engine/debugui/GuiStyle.h"

namespace engine {

namespace {

// The built-in font of each size only supplies the metrics ImGui needs; its one glyph (the
// space) is replaced by the engine font's.
constexpr ImWchar kBuiltInRange[] = {0x20, 0x20, 0};
constexpr unsigned kFirstPrintable = 0x20;
constexpr unsigned kLastPrintable = 0x7E;
constexpr unsigned kBitsPerWord = 32;

}  // namespace

ImGuiFonts::ImGuiFonts() : font_(Font::Default()) {
    atlas_.Flags |= ImFontAtlasFlags_NoMouseCursors;
    // The skin's size comes first: it is the atlas's default font.
    SizeFor(GuiStyle::kSkinFontSize);
}

ImFont* ImGuiFonts::Find(int pixelSize) const {
    for (const Size& size : sizes_) {
        if (size.pixels == pixelSize) return size.font;
    }
    return nullptr;
}

ImGuiFonts::Size& ImGuiFonts::SizeFor(int pixelSize) {
    for (Size& size : sizes_) {
        if (size.pixels == pixelSize) return size;
    }
    Size& size = sizes_.emplace_back();
    size.pixels = pixelSize;
    size.wanted.assign((IM_UNICODE_CODEPOINT_MAX + 1) / kBitsPerWord, 0);
    for (unsigned c = kFirstPrintable; c <= kLastPrintable; ++c) Want(size, c);
    dirty_ = true;
    return size;
}

void ImGuiFonts::Want(Size& size, unsigned codePoint) {
    uint32_t& word = size.wanted[codePoint / kBitsPerWord];
    const uint32_t bit = 1u << (codePoint % kBitsPerWord);
    if ((word & bit) != 0) return;
    word |= bit;
    size.glyphs.push_back(static_cast<ImWchar>(codePoint));
    dirty_ = true;
}

void ImGuiFonts::Require(std::string_view text, int pixelSize) {
    Size& size = SizeFor(pixelSize);
    if (!font_) return;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        unsigned c = 0;
        at += std::max(ImTextCharFromUtf8(&c, at, end), 1);
        // Control characters (line breaks) are laid out by ImGui and need no glyph.
        if (c >= kFirstPrintable && c <= IM_UNICODE_CODEPOINT_MAX) Want(size, c);
    }
}

void ImGuiFonts::Rebuild() {
    if (!dirty_) return;
    dirty_ = false;
    atlas_.Clear();
    placed_.clear();
    for (Size& size : sizes_) {
        ImFontConfig config;
        config.OversampleH = 1;
        config.PixelSnapH = true;
        if (!font_) {
            config.SizePixels = static_cast<float>(size.pixels);
            size.font = atlas_.AddFontDefault(&config);
            continue;
        }
        const float ascent = font_->Ascent(size.pixels);
        config.SizePixels = std::ceil(ascent + font_->Descent(size.pixels));
        config.GlyphRanges = kBuiltInRange;
        size.font = atlas_.AddFontDefault(&config);
        AddGlyphs(size, std::round(ascent));
    }
    CopyGlyphs();
}

void ImGuiFonts::AddGlyphs(Size& size, float baseline) {
    for (const ImWchar c : size.glyphs) {
        const Font::Glyph& glyph = font_->GetGlyph(c, size.pixels);
        // A glyph without pixels (a space) still needs a rectangle: one transparent pixel.
        const bool drawn = glyph.atlas != nullptr;
        const int width = drawn ? static_cast<int>(glyph.size.x) : 1;
        const int height = drawn ? static_cast<int>(glyph.size.y) : 1;
        // ImGui places glyphs from the top of the line, y down; the engine from the baseline,
        // y up, to the bottom of the quad.
        const float top = baseline - (glyph.offset.y + (drawn ? glyph.size.y : 0.0f));
        const int rect = atlas_.AddCustomRectFontGlyph(size.font, c, width, height, glyph.advance,
                                                       ImVec2(glyph.offset.x, top));
        if (drawn) placed_.push_back({rect, glyph});
    }
}

void ImGuiFonts::CopyGlyphs() {
    unsigned char* alpha = nullptr;
    int width = 0;
    int height = 0;
    atlas_.GetTexDataAsAlpha8(&alpha, &width, &height);
    for (const Placed& p : placed_) {
        const ImFontAtlasCustomRect& rect = *atlas_.GetCustomRectByIndex(p.rect);
        const Texture& source = *p.glyph.atlas;
        const auto x =
            static_cast<int>(std::lround(p.glyph.uv.x * static_cast<float>(source.width())));
        const auto y =
            static_cast<int>(std::lround(p.glyph.uv.y * static_cast<float>(source.height())));
        const std::vector<uint8_t>& pixels = source.pixels();
        for (int row = 0; row < rect.Height; ++row) {
            // The engine atlas runs bottom to top, ImGui's top to bottom.
            const size_t from =
                (static_cast<size_t>(y + rect.Height - 1 - row) * source.width() + x) * 4 + 3;
            unsigned char* to = alpha + static_cast<size_t>(rect.Y + row) * width + rect.X;
            for (int col = 0; col < rect.Width; ++col) to[col] = pixels[from + col * 4];
        }
    }
    // Rows stay in ImGui's order: texture row v * height is what ImGui's v coordinates name.
    const size_t count = static_cast<size_t>(width) * height;
    std::vector<uint8_t> rgba(count * 4, 255);
    for (size_t i = 0; i < count; ++i) rgba[i * 4 + 3] = alpha[i];
    texture_.Resize(width, height);
    texture_.SetPixels(std::move(rgba));
    atlas_.SetTexID(&texture_);
    atlas_.ClearTexData();
}

}  // namespace engine
