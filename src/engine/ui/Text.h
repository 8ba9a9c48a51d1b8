// Texts: UTF-8 text drawn in the object's rectangle with the default CJK font (or one set by
// code), at a pixel size, in the graphic's colour, aligned nine ways. Lines wrap at the
// rectangle's width unless the horizontal overflow lets them run on; lines below the rectangle
// are dropped unless the vertical overflow lets them show. Rich text (on by default) reads
// <color> and <size> tags. A text offers its preferred size to layout groups and fitters: the
// width of its longest line, and the height of its lines wrapped at the current width.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

class Font;

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public Graphic, public ILayoutElement {
    QV_TYPE(Text)

public:
    Text();
    ~Text() override;
    static void DescribeFields(FieldSet<Text>& f);

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // The font in use: the one set, else the default font (null when none can be opened).
    std::shared_ptr<Font> font() const;
    void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool value);

    // The width of the longest line, without wrapping.
    float preferredWidth() const;
    // The height of the lines wrapped at the rectangle's current width.
    float preferredHeight() const;

    void Populate(GraphicBuilder& builder) override;
    LayoutSizes GetLayoutSizes(int axis, Vector2 rectSize) const override;
    void AttachTo(CanvasNode& node) override;

private:
    // Re-reads the markup and forgets measurements after a change of what is shown.
    void Changed();
    TextSettings Settings() const;
    const std::vector<StyledChar>& Chars() const;
    float PreferredHeightAt(float width) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;
    bool supportRichText_ = true;

    // Caches, rebuilt on demand after a change.
    mutable std::vector<StyledChar> chars_;
    mutable bool charsValid_ = false;
    mutable TextGenerator generator_;
    mutable float preferredWidth_ = -1.0f;
    mutable float heightWidth_ = -1.0f;
    mutable float preferredHeight_ = -1.0f;
    std::vector<TextGlyph> glyphs_;
    Rect glyphsRect_;
    bool glyphsValid_ = false;
};

}  // namespace engine
