/*
 * Finds and opens font files, and turns characters into metrics and atlas quads. Default resolves
 * the shared font lazily and keeps it until SetDefaultPath drops it. GetGlyph is the centre of the
 * rest: on a cache miss it selects the size, lets FreeType render the character, has Place reserve
 * room on an atlas page, and stores the result for good. The FreeType face holds one pixel size at
 * a time, so methods that read sized data call SelectSize first.
 */
#include "engine/render/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {

// An empty texel to the right of and above each glyph keeps neighbours in the atlas apart.
constexpr int kPadding = 1;
constexpr float kFixed = 64.0f;  // FreeType's 26.6 fixed point
// Where fonts-wqy-microhei installs the font. Starting fontconfig (parsing its configuration and
// caches) costs more than the rest of the font's set-up, so it is asked only when this is absent.
constexpr const char* kPackagedFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct FontFile {
    std::filesystem::path path;
    int index = 0;
};

// Function-local statics are built on first use, so the default font can be asked for even during
// static initialisation.
std::filesystem::path& DefaultOverride() {
    static std::filesystem::path path;
    return path;
}

std::shared_ptr<Font>& DefaultSlot() {
    static std::shared_ptr<Font> font;
    return font;
}

// Whether the failure to open the default font was logged since the path last changed.
bool& DefaultReported() {
    static bool reported = false;
    return reported;
}

FontFile MatchSystemFont() {
    if (!FcInit()) return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei"));
    // Fontconfig expects both substitutions before a match: the configured rules first, then
    // defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FontFile found;
    if (match) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // The string belongs to the match, so it is copied into the path before the pattern is
            // destroyed.
            found.path = reinterpret_cast<const char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) {
                found.index = index;
            }
        }
        FcChar8* family = nullptr;
        // Fontconfig answers with its nearest font when the family is absent, so the name is
        // checked to tell a substitute from the real one.
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(family)).find("WenQuanYi") ==
                std::string::npos) {
            Log::Warning("The CJK font WenQuanYi Micro Hei is not installed; using " +
                         found.path.string());
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    // The font is looked up once; fontconfig's caches are not needed afterwards.
    FcFini();
    return found;
}

FontFile FindDefaultFont() {
    // The first source that applies wins. An override or environment path is not checked here; if
    // it cannot be opened, the search does not go on to the next source.
    if (!DefaultOverride().empty()) return {DefaultOverride(), 0};
    if (const char* env = std::getenv("QV_FONT"); env && *env) return {env, 0};
    std::error_code error;
    if (std::filesystem::is_regular_file(kPackagedFont, error)) return {kPackagedFont, 0};
    return MatchSystemFont();
}

// The size fills the upper 32 bits and the character the lower, so 'A' (65) at 40 pixels gives (40
// << 32) | 65 and no two pairs collide.
uint64_t GlyphKey(char32_t c, int pixelSize) {
    return (static_cast<uint64_t>(pixelSize) << 32) | static_cast<uint64_t>(c);
}

}  // namespace

// Owns both FreeType handles and releases the face before the library it came from. Either may be
// null, which lets Open return early at any step.
struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Open(const std::filesystem::path& file, int faceIndex) {
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0) return nullptr;
    if (FT_New_Face(face->library, file.c_str(), faceIndex, &face->face) != 0) return nullptr;
    // Bitmap-only fonts are refused because callers may ask for any pixel size.
    if (!FT_IS_SCALABLE(face->face)) return nullptr;
    return std::shared_ptr<Font>(new Font(std::move(face)));
}

std::shared_ptr<Font> Font::Default() {
    std::shared_ptr<Font>& slot = DefaultSlot();
    // A failed search leaves the slot empty, so every later call searches again, though the error
    // is logged once.
    if (!slot) {
        const FontFile file = FindDefaultFont();
        if (!file.path.empty()) slot = Open(file.path, file.index);
        if (!slot && !DefaultReported()) {
            DefaultReported() = true;
            Log::Error("No font could be opened" +
                       (file.path.empty() ? std::string() : " from " + file.path.string()));
        }
    }
    return slot;
}

void Font::SetDefaultPath(std::filesystem::path file) {
    DefaultOverride() = std::move(file);
    // Fonts already handed out live on with their holders; the new path is opened at the next
    // Default call.
    DefaultSlot().reset();
    DefaultReported() = false;
}

void Font::SelectSize(int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    // Skips FreeType's rescaling when the size is unchanged. The field starts at 0, below the
    // smallest size allowed, so the first call always sets one.
    if (pixelSize == selectedSize_) return;
    FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize));
    selectedSize_ = pixelSize;
}

float Font::LineHeight(int pixelSize) {
    SelectSize(pixelSize);
    return static_cast<float>(face_->face->size->metrics.height) / kFixed;
}

float Font::Ascent(int pixelSize) {
    SelectSize(pixelSize);
    return static_cast<float>(face_->face->size->metrics.ascender) / kFixed;
}

float Font::Descent(int pixelSize) {
    SelectSize(pixelSize);
    // FreeType gives the descender as negative below the baseline: -512 in 26.6 units becomes 8
    // pixels.
    return -static_cast<float>(face_->face->size->metrics.descender) / kFixed;
}

float Font::Advance(char32_t c, int pixelSize) {
    // Measuring also rasterises and caches the glyph, so it may add an atlas page.
    return GetGlyph(c, pixelSize).advance;
}

float Font::Kerning(char32_t a, char32_t b, int pixelSize) {
    if (!FT_HAS_KERNING(face_->face)) return 0.0f;
    SelectSize(pixelSize);
    FT_Vector delta{};
    if (FT_Get_Kerning(face_->face, FT_Get_Char_Index(face_->face, a),
                       FT_Get_Char_Index(face_->face, b), FT_KERNING_DEFAULT, &delta) != 0) {
        return 0.0f;
    }
    return static_cast<float>(delta.x) / kFixed;
}

bool Font::HasGlyph(char32_t c) const {
    return FT_Get_Char_Index(face_->face, c) != 0;
}

// Reserves a block on the current shelf and returns its corner and page. Blocks 41 wide fit 12 to
// a shelf (492 of 512); the 13th would reach 533, so it starts a new shelf above the tallest block
// of the last one. Callers must pass sizes no larger than a page.
void Font::Place(int width, int height, int& x, int& y, int& page) {
    if (atlases_.empty() || shelfX_ + width > kAtlasSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // Also taken when a tall block does not fit above the current shelf. Earlier pages are never
    // returned to.
    if (atlases_.empty() || shelfY_ + height > kAtlasSize) {
        atlases_.push_back(
            std::make_unique<Texture>(kAtlasSize, kAtlasSize, Color32(255, 255, 255, 0)));
        shelfX_ = 0;
        shelfY_ = 0;
        shelfHeight_ = 0;
    }
    x = shelfX_;
    y = shelfY_;
    page = static_cast<int>(atlases_.size()) - 1;
    shelfX_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
}

const Font::Glyph& Font::GetGlyph(char32_t c, int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    const uint64_t key = GlyphKey(c, pixelSize);
    // References into the map survive later insertions, so callers can hold a glyph while others
    // are added.
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    Glyph glyph;
    SelectSize(pixelSize);
    FT_Face face = face_->face;
    // A character the font lacks loads its missing-glyph shape. If loading fails, the empty glyph
    // is cached with zero advance and not tried again.
    if (FT_Load_Char(face, c, FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.advance = static_cast<float>(slot->advance.x) / kFixed;
        const int w = static_cast<int>(bitmap.width);
        const int h = static_cast<int>(bitmap.rows);
        const bool fits = w + kPadding <= kAtlasSize && h + kPadding <= kAtlasSize;
        if (w > 0 && h > 0 && fits && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            int x = 0;
            int y = 0;
            int page = 0;
            Place(w + kPadding, h + kPadding, x, y, page);
            // The bitmap runs top to bottom; the atlas bottom to top, white with coverage alpha.
            std::vector<uint8_t> block(static_cast<size_t>(w) * h * 4, 255);
            // With h = 3, source row 0 lands in block row 2. Only alpha is written, as the block
            // starts out all 255.
            for (int row = 0; row < h; ++row) {
                const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
                uint8_t* dst = &block[static_cast<size_t>(h - 1 - row) * w * 4];
                for (int col = 0; col < w; ++col) dst[col * 4 + 3] = src[col];
            }
            Texture& atlas = *atlases_[page];
            atlas.SetPixels(x, y, w, h, block.data());
            const float size = static_cast<float>(kAtlasSize);
            glyph.atlas = &atlas;
            glyph.uv = {static_cast<float>(x) / size, static_cast<float>(y) / size,
                        static_cast<float>(w) / size, static_cast<float>(h) / size};
            // The bitmap's top is measured up from the baseline: top 30 with height 38 puts the
            // quad's bottom 8 pixels below it.
            glyph.offset = {static_cast<float>(slot->bitmap_left),
                            static_cast<float>(slot->bitmap_top - h)};
            glyph.size = {static_cast<float>(w), static_cast<float>(h)};
        }
    }
    return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace engine
