// Gui: the immediate-mode GUI a GuiBehaviour draws with in OnGUI. Positions are screen pixels,
// origin top-left, y down. Controls given a rectangle sit where they are told (inside a window,
// relative to the window's top-left corner); the layout controls (LayoutLabel, Space, scroll
// views) stack top to bottom inside a window.
#pragma once

#include <functional>
#include <string_view>

#include "engine/debugui/GuiStyle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Gui {
public:
    virtual ~Gui() = default;

    // True in the pass in which the button was clicked (pressed and released over it).
    virtual bool Button(const Rect& rect, std::string_view text, const GuiStyle& style) = 0;
    // Text aligned inside `rect` by the style (wrapped at its width when the style wraps) and
    // clipped to it.
    virtual void Label(const Rect& rect, std::string_view text, const GuiStyle& style) = 0;
    // A window with a title bar that the user can drag; `contents` draws inside it. `id` tells
    // windows apart from pass to pass. Returns the window's rectangle after this pass, which the
    // caller passes back in the next one.
    virtual Rect Window(int id, const Rect& rect, const std::function<void()>& contents,
                        std::string_view title, const GuiStyle& style) = 0;

    // A scrolling area of width x height at the layout position (no larger than the room left
    // in the window), scrolled to `scrollPosition` (pixels from the top-left of its contents);
    // returns the position after this pass. Every BeginScrollView needs its EndScrollView.
    virtual Vector2 BeginScrollView(Vector2 scrollPosition, bool alwaysShowVertical, float width,
                                    float height) = 0;
    virtual void EndScrollView() = 0;
    virtual void Space(float pixels) = 0;
    // A label at the layout position; a wrapping style wraps it at `width` (or at the edge of
    // the window when that is nearer).
    virtual void LayoutLabel(std::string_view text, const GuiStyle& style, float width) = 0;
};

}  // namespace engine
