// ImGuiAdapter: the Gui over Dear ImGui. A pass runs between ImGui's NewFrame and Render.
// BeginPass opens an invisible full-screen host window that holds the controls placed by
// rectangle; a Window is an ImGui window placed where the caller says and left where the user
// drags it; a scroll view is a child window. Each style's font size has its own font from
// ImGuiFonts, so texts are rasterised at the size they show.
#pragma once

#include <imgui.h>

#include <unordered_map>

#include "engine/debugui/Gui.h"

namespace engine {

class ImGuiFonts;

class ImGuiAdapter final : public Gui {
public:
    explicit ImGuiAdapter(ImGuiFonts& fonts) : fonts_(fonts) {}

    void BeginPass();
    // Closes the scroll views a drawer left open (it threw, or missed an EndScrollView).
    void CloseOpenViews();
    void EndPass();
    // The font size of the last window drawn: ImGui sizes title bars by the default font, so
    // the layer makes this size the default.
    int windowFontSize() const { return windowFontSize_; }

    bool Button(const Rect& rect, std::string_view text, const GuiStyle& style) override;
    void Label(const Rect& rect, std::string_view text, const GuiStyle& style) override;
    Rect Window(int id, const Rect& rect, const std::function<void()>& contents,
                std::string_view title, const GuiStyle& style) override;
    Vector2 BeginScrollView(Vector2 scrollPosition, bool alwaysShowVertical, float width,
                            float height) override;
    void EndScrollView() override;
    void Space(float pixels) override;
    void LayoutLabel(std::string_view text, const GuiStyle& style, float width) override;

private:
    class WindowScope;
    // Selects the style's font (its glyphs for `text` required) and text colour; PopStyle
    // returns to the previous ones.
    void PushStyle(std::string_view text, const GuiStyle& style);
    void PopStyle();
    void CloseViewsDownTo(int count);

    ImGuiFonts& fonts_;
    // Controls are told apart by their order in the pass.
    int nextId_ = 0;
    // Scroll views open, and how many of them belong to outside the current window.
    int openViews_ = 0;
    int viewBase_ = 0;
    int windowFontSize_ = GuiStyle::kSkinFontSize;
    // What each window and scroll view reported last, so a caller passing it back leaves the
    // user's dragging and scrolling alone.
    std::unordered_map<int, Rect> windows_;
    std::unordered_map<ImGuiID, Vector2> scrolls_;
};

}  // namespace engine
