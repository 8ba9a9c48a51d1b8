/*
 * Parses, measures and lays out text lazily, then emits one quad per glyph. A setter that changes
 * something calls Changed, which drops the caches; characters, measurements and glyphs are rebuilt
 * when next needed. Layout asks through GetLayoutSizes and drawing through Populate, and both work
 * from the same Chars and Settings.
 */
#include "engine/ui/Text.h"

#include "engine/render/Font.h"
#include "engine/ui/CanvasNode.h"

namespace engine {

QV_REGISTER_TYPE(Text, Graphic);
QV_TEMPLATE_FIELDS(Text);

Text::Text() = default;
Text::~Text() = default;

void Text::DescribeFields(FieldSet<Text>& f) {
    f("text", &Text::text_)("fontSize", &Text::fontSize_)("alignment", &Text::alignment_)(
        "horizontalOverflow", &Text::horizontalOverflow_)(
        "verticalOverflow", &Text::verticalOverflow_)("lineSpacing", &Text::lineSpacing_)(
        "richText", &Text::supportRichText_);
}

void Text::Changed() {
    charsValid_ = false;
    // Here -1 means not measured yet; preferredWidth and PreferredHeightAt test for it in their
    // own ways.
    preferredWidth_ = -1.0f;
    heightWidth_ = -1.0f;
    glyphsValid_ = false;
    SetVerticesDirty();
    MarkLayoutDirty();
}

void Text::SetText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    Changed();
}

std::shared_ptr<Font> Text::font() const {
    // The default is looked up on each call and not stored, so font_ stays null until SetFont is
    // given one.
    return font_ ? font_ : Font::Default();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (font_ == font) return;
    font_ = std::move(font);
    Changed();
}

void Text::SetFontSize(int size) {
    if (fontSize_ == size) return;
    fontSize_ = size;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (horizontalOverflow_ == mode) return;
    horizontalOverflow_ = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (verticalOverflow_ == mode) return;
    verticalOverflow_ = mode;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (lineSpacing_ == spacing) return;
    lineSpacing_ = spacing;
    Changed();
}

void Text::SetSupportRichText(bool value) {
    if (supportRichText_ == value) return;
    supportRichText_ = value;
    Changed();
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.font = font().get();
    s.fontSize = fontSize_;
    s.lineSpacing = lineSpacing_;
    s.alignment = alignment_;
    s.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    return s;
}

const std::vector<StyledChar>& Text::Chars() const {
    if (!charsValid_) {
        RichText::Parse(text_, supportRichText_, chars_);
        charsValid_ = true;
    }
    return chars_;
}

float Text::preferredWidth() const {
    if (preferredWidth_ < 0.0f) {
        TextSettings settings = Settings();
        // Only this local copy has wrapping off, so the width does not depend on the current
        // rectangle and one cached number is enough.
        settings.wrap = false;
        preferredWidth_ = generator_.Measure(Chars(), settings, 0.0f).x;
    }
    return preferredWidth_;
}

float Text::PreferredHeightAt(float width) const {
    // Only the last width is remembered: asking at 200, 200 and then 180 measures twice, and going
    // back to 200 measures again.
    if (heightWidth_ != width) {
        preferredHeight_ = generator_.Measure(Chars(), Settings(), width).y;
        heightWidth_ = width;
    }
    return preferredHeight_;
}

float Text::preferredHeight() const {
    return PreferredHeightAt(rectTransform().rect().width);
}

LayoutSizes Text::GetLayoutSizes(int axis, Vector2 rectSize) const {
    // The height depends on rectSize.x, so the caller must have settled the width before asking
    // for axis 1.
    const float preferred = axis == 0 ? preferredWidth() : PreferredHeightAt(rectSize.x);
    return LayoutSizes{0.0f, preferred, -1.0f};
}

void Text::AttachTo(CanvasNode& node) {
    Graphic::AttachTo(node);
    node.graphicLayout = this;
}

void Text::Populate(GraphicBuilder& builder) {
    // A new rectangle regenerates the glyphs even when Changed was not called. Colours are applied
    // in the loop below, so a new tint can reuse the cached glyphs.
    if (!glyphsValid_ || !(glyphsRect_ == builder.rect())) {
        generator_.Generate(Chars(), Settings(), builder.rect(), glyphs_);
        glyphsRect_ = builder.rect();
        glyphsValid_ = true;
    }
    const std::vector<StyledChar>& chars = Chars();
    for (const TextGlyph& glyph : glyphs_) {
        // charIndex points into Chars(), so glyphs_ and chars_ must come from the same parse;
        // Changed invalidates both together.
        const StyledChar& c = chars[static_cast<size_t>(glyph.charIndex)];
        // A character with its own colour uses that instead of the graphic's, but still takes the
        // tint.
        builder.AddQuad(glyph.quad, glyph.uv,
                        c.colored ? c.color * builder.tint() : builder.color(), glyph.atlas);
    }
}

}  // namespace engine
