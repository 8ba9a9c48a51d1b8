/*
 * Draws the Gui controls with Dear ImGui inside a full-screen host window. BeginPass opens that
 * window and EndPass closes it, so controls must be called between the two. openViews_ counts
 * scroll views not yet ended, and viewBase_ is how many of them were open before the current
 * window, so closing views never reaches into an outer one. windows_ and scrolls_ carry what was
 * last reported to the caller into the next pass, which tells a caller's change from a user's drag
 * or scroll.
 */
#include "engine/debugui/ImGuiAdapter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "engine/debugui/ImGuiFonts.h"

namespace engine {

namespace {

// The host covers the screen, so it must stay at the back: without NoBringToFrontOnFocus, a click
// on it would raise it over the other windows.
constexpr ImGuiWindowFlags kHostFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
    ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
    ImGuiWindowFlags_NoScrollWithMouse;
constexpr ImGuiWindowFlags kWindowFlags =
    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;

ImVec4 ToImGui(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

// Ends a window, with the scroll views left open inside it, even when its contents throw.
class ImGuiAdapter::WindowScope {
public:
    explicit WindowScope(ImGuiAdapter& gui) : gui_(gui), outerBase_(gui.viewBase_) {
        gui_.viewBase_ = gui_.openViews_;
    }
    ~WindowScope() {
        // Child windows must end before the window around them. If two views were open outside and
        // the contents left one more, openViews_ is 3 and viewBase_ is 2, so one EndChild runs.
        gui_.CloseViewsDownTo(gui_.viewBase_);
        gui_.viewBase_ = outerBase_;
        ImGui::End();
    }
    WindowScope(const WindowScope&) = delete;
    WindowScope& operator=(const WindowScope&) = delete;

private:
    ImGuiAdapter& gui_;
    int outerBase_;
};

void ImGuiAdapter::BeginPass() {
    // Restarting the count gives a control the same ID in each pass, provided the calls come in
    // the same order. ImGui needs that to match a press with its release, and scrolls_ is keyed by
    // such IDs.
    nextId_ = 0;
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("##screen", nullptr, kHostFlags);
}

void ImGuiAdapter::CloseOpenViews() {
    CloseViewsDownTo(0);
}

void ImGuiAdapter::EndPass() {
    CloseOpenViews();
    ImGui::End();
}

void ImGuiAdapter::CloseViewsDownTo(int count) {
    for (; openViews_ > count; --openViews_) ImGui::EndChild();
}

void ImGuiAdapter::PushStyle(std::string_view text, const GuiStyle& style) {
    fonts_.Require(text, style.pixelSize());
    // A size new in this pass has no font yet: the default stands in until the layer redraws
    // the pass with the rebuilt atlas.
    ImGui::PushFont(fonts_.Find(style.pixelSize()));
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(style.textColor));
}

void ImGuiAdapter::PopStyle() {
    ImGui::PopStyleColor();
    ImGui::PopFont();
}

bool ImGuiAdapter::Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
    ImGui::SetCursorPos(ImVec2(rect.x, rect.y));
    PushStyle(text, style);
    ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, ImVec2(HorizontalFraction(style.alignment),
                                                              FractionFromTop(style.alignment)));
    ImGui::PushID(nextId_++);
    // The copy adds the terminating null that ImGui::Button needs and a string_view does not
    // promise. The pushed number keeps buttons with equal text apart.
    const bool pressed = ImGui::Button(std::string(text).c_str(), ImVec2(rect.width, rect.height));
    ImGui::PopID();
    ImGui::PopStyleVar();
    PopStyle();
    return pressed;
}

void ImGuiAdapter::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    PushStyle(text, style);
    const char* begin = text.data();
    const char* end = begin + text.size();
    ImFont* font = ImGui::GetFont();
    const float size = ImGui::GetFontSize();
    const float wrap = style.wordWrap ? rect.width : 0.0f;
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, wrap, begin, end);
    // The draw list works in screen coordinates, so the window's position is added to the
    // rectangle's.
    const ImVec2 origin = ImGui::GetWindowPos();
    const ImVec2 min(origin.x + rect.x, origin.y + rect.y);
    // The spare room is shared out by the alignment: text 40 wide in a 100 wide rectangle at
    // fraction 0.5 starts 30 in. Rounding down puts the text on whole pixels.
    const ImVec2 at(
        std::floor(min.x + (rect.width - extent.x) * HorizontalFraction(style.alignment)),
        std::floor(min.y + (rect.height - extent.y) * FractionFromTop(style.alignment)));
    const ImVec4 clip(min.x, min.y, min.x + rect.width, min.y + rect.height);
    ImGui::GetWindowDrawList()->AddText(font, size, at, ImGui::GetColorU32(ImGuiCol_Text), begin,
                                        end, wrap, &clip);
    PopStyle();
}

Rect ImGuiAdapter::Window(int id, const Rect& rect, const std::function<void()>& contents,
                          std::string_view title, const GuiStyle& style) {
    const auto known = windows_.find(id);
    // A rectangle equal to the last one returned means the caller changed nothing, so ImGui's own
    // position, with any drag, stands. If 40 was returned as x and 100 comes in, the window is
    // moved to 100.
    if (known == windows_.end() || known->second != rect) {
        ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y));
        ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height));
    }
    windowFontSize_ = style.pixelSize();
    // "###" keeps the window's identity apart from its title.
    const std::string label = std::string(title) + "###window" + std::to_string(id);
    PushStyle(title, style);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowTitleAlign,
                        ImVec2(HorizontalFraction(style.alignment), 0.5f));
    ImGui::Begin(label.c_str(), nullptr, kWindowFlags);
    ImGui::PopStyleVar();
    // The style is for the title, which Begin draws, so it is popped before the contents run.
    PopStyle();
    const ImVec2 position = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    const Rect placed(position.x, position.y, size.x, size.y);
    windows_[id] = placed;
    // Made right after Begin, so that End follows even if the contents throw.
    const WindowScope scope(*this);
    contents();
    return placed;
}

Vector2 ImGuiAdapter::BeginScrollView(Vector2 scrollPosition, bool alwaysShowVertical, float width,
                                      float height) {
    ImGui::PushID(nextId_++);
    const ImGuiID id = ImGui::GetID("scroll");
    ImGui::PopID();
    // No larger than the room left, so its bars stay in sight.
    const ImVec2 room = ImGui::GetContentRegionAvail();
    ImGui::BeginChild(id, ImVec2(std::min(width, room.x), std::min(height, room.y)), false,
                      alwaysShowVertical ? ImGuiWindowFlags_AlwaysVerticalScrollbar : 0);
    ++openViews_;
    // A new view starts at the top-left.
    Vector2& reported = scrolls_[id];
    // A position other than the last one reported comes from the caller and is applied; an equal
    // one lets the user's scrolling through.
    if (scrollPosition != reported) {
        ImGui::SetScrollX(scrollPosition.x);
        ImGui::SetScrollY(scrollPosition.y);
        // Reports the requested position, since ImGui applies a new scroll only at the view's next
        // Begin and would still give the old one here.
        reported = scrollPosition;
    } else {
        reported = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    }
    return reported;
}

void ImGuiAdapter::EndScrollView() {
    // With no view open in this window, both counts are equal and nothing closes, so a surplus
    // call cannot end an outer window's view.
    CloseViewsDownTo(std::max(openViews_ - 1, viewBase_));
}

void ImGuiAdapter::Space(float pixels) {
    ImGui::Dummy(ImVec2(0.0f, pixels));
}

void ImGuiAdapter::LayoutLabel(std::string_view text, const GuiStyle& style, float width) {
    PushStyle(text, style);
    if (style.wordWrap) {
        const float wrapWidth = std::min(width, ImGui::GetContentRegionAvail().x);
        // ImGui wants a position in the window, not a width: with the cursor at 8 and a width of
        // 200, text wraps at 208.
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + wrapWidth);
    }
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    if (style.wordWrap) ImGui::PopTextWrapPos();
    PopStyle();
}

}  // namespace engine
