// GuiStyle: how an immediate-mode GUI control shows its text: font size, alignment inside the
// control, colour and word wrap. A default-constructed style is a plain new style (black text,
// upper left, no wrap, the skin's font size); the skin's own styles for buttons, labels and
// windows are copied and adjusted by callers.
#pragma once

#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct GuiStyle {
    // The font size the skin uses where a style leaves it at 0.
    static constexpr int kSkinFontSize = 16;

    // Pixels; 0: the skin's size.
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color textColor = Color::black;
    bool wordWrap = false;

    int pixelSize() const { return fontSize > 0 ? fontSize : kSkinFontSize; }

    static GuiStyle SkinButton() { return {0, TextAnchor::MiddleCenter, kSkinText, false}; }
    static GuiStyle SkinLabel() { return {0, TextAnchor::UpperLeft, kSkinText, true}; }
    static GuiStyle SkinWindow() { return {0, TextAnchor::UpperCenter, kSkinText, false}; }

private:
    static constexpr Color kSkinText{0.9f, 0.9f, 0.9f, 1.0f};
};

}  // namespace engine
