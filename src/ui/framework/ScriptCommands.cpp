/*
 * Lets a script act on the UI and check it. The commands taking Args check the count and parse the
 * numbers, then hand over to the typed functions, which can also be called directly. Tap and drag
 * share one lookup under the UI root. An empty optional means success throughout, and each error
 * text starts with the command's name.
 */
#include "ui/framework/ScriptCommands.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIAutomation.h"
#include "ui/framework/NumberText.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowManager.h"

namespace {
// Upper end of ExpectWindow's scan: a WindowName with a higher value is reported as not a window
// until this is raised.
constexpr int32_t kLastWindow = static_cast<int32_t>(WindowName::GuanZhuWindow);

// The object at `path` under the UI root, or the error text of `command`.
std::optional<std::string> FindUnderRoot(std::string_view command, std::string_view path,
                                         engine::GameObject*& found) {
    if (!UIRoot::transform) return std::string(command) + ": there is no UI root";
    engine::Transform* target = UIRoot::transform->Find(path);
    if (!target) {
        return std::string(command) + ": no object at " + std::string(path) + " under the UI root";
    }
    // Written on success only; callers must return on an error before using the pointer.
    found = &target->gameObject();
    return std::nullopt;
}
}  // namespace

std::optional<std::string> ScriptCommands::TapPath(std::string_view path) {
    engine::GameObject* target = nullptr;
    if (auto error = FindUnderRoot("tap", path, target)) return error;
    if (!engine::UIAutomation::Tap(*target)) {
        return "tap: " + std::string(path) + " is not on the screen";
    }
    return std::nullopt;
}

std::optional<std::string> ScriptCommands::DragPath(std::string_view path, engine::Vector2 delta,
                                                    int frames) {
    engine::GameObject* target = nullptr;
    if (auto error = FindUnderRoot("drag", path, target)) return error;
    if (!engine::UIAutomation::Drag(*target, delta, frames)) {
        return "drag: " + std::string(path) + " is not on the screen";
    }
    return std::nullopt;
}

std::optional<std::string> ScriptCommands::ExpectWindow(std::string_view name) {
    // The scan starts at 1, so the name of value 0 counts as no window.
    for (int32_t value = 1; value <= kLastWindow; ++value) {
        const auto windowName = static_cast<WindowName>(value);
        if (ToString(windowName) != name) continue;
        const BaseWindow* window = WindowManager::Instance().GetWindow(windowName);
        // A window the manager has no object for fails just like a hidden one.
        if (window && window->IsVisible()) return std::nullopt;
        return "expect-window: " + std::string(name) + " is not visible";
    }
    return "expect-window: " + std::string(name) + " is not a window";
}

std::optional<std::string> ScriptCommands::Tap(const Args& args) {
    if (args.size() != 1) return "tap needs one object path";
    return TapPath(args[0]);
}

std::optional<std::string> ScriptCommands::Drag(const Args& args) {
    if (args.size() != 4) return "drag needs an object path, DX, DY and a frame count";
    const std::optional<float> dx = NumberText::Parse<float>(args[1]);
    const std::optional<float> dy = NumberText::Parse<float>(args[2]);
    const std::optional<int> frames = NumberText::Parse<int>(args[3]);
    // Zero frames pass, negative ones do not. "List 0 -200 10" becomes the delta (0, -200) over 10
    // frames.
    if (!dx || !dy || !frames || *frames < 0) return "drag needs numbers for DX, DY and FRAMES";
    return DragPath(args[0], engine::Vector2(*dx, *dy), *frames);
}

std::optional<std::string> ScriptCommands::ExpectWindowCommand(const Args& args) {
    if (args.size() != 1) return "expect-window needs one window name";
    return ExpectWindow(args[0]);
}
