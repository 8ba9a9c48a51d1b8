/*
 * Collects developer messages in a static list and draws them in an overlay. Messages arrive
 * through the static Log or, once Start has registered the listener, from the engine log through
 * HandleLog. OnGUI handles the buttons first and then draws the window, so a toggle takes effect
 * in the same pass.
 */
#include "core/services/DebugManager.h"

#include "core/services/SingletonRegistry.h"
#include "engine/app/Screen.h"
#include "engine/debugui/Gui.h"

QV_REGISTER_TYPE(DebugManager, engine::GuiBehaviour);

namespace {

constexpr int kFontSize = 35;
constexpr float kMessageSpace = 30.0f;

// The size of the message window and of its scroll view.
float ViewWidth() {
    return static_cast<float>(engine::Screen::width() - 20);
}
float ViewHeight() {
    return static_cast<float>(engine::Screen::height() - 300);
}

// The flag, the counter and the list are static and outlive the component, so the registered
// function clears them.
const bool registered = [] {
    SingletonRegistry::Register([] {
        DebugManager::DebugInfo = false;
        DebugManager::DebugCount = 0;
        DebugManager::Clear();
    });
    return true;
}();

}  // namespace

// The window starts at y = 150, below the buttons, which end at 25 + 100 = 125. Its size is taken
// from the screen once, here, while the scroll view reads the screen in each pass.
DebugManager::DebugManager() : errorInfoWindowRect(0.0f, 150.0f, ViewWidth(), ViewHeight()) {}

void DebugManager::Log(std::string str) {
    messages.push_back(std::move(str));
    if (messages.size() > kMaxMessages) messages.pop_front();
}

void DebugManager::Switch() {
    DebugInfo = !DebugInfo;
    if (!DebugInfo) return;
    ++DebugCount;
    Clear();
    Log(std::to_string(DebugCount));
}

void DebugManager::Clear() {
    messages.clear();
}

void DebugManager::HandleLog(std::string_view condition, std::string_view stackTrace,
                             engine::LogLevel type) {
    // Info and warning entries stop here. Log only appends to the list and writes nothing to the
    // engine log, so copying an entry cannot trigger this listener again.
    if (type != engine::LogLevel::Error && type != engine::LogLevel::Exception) return;
    Log("condition = " + std::string(condition) + " \n stackTrace = " + std::string(stackTrace));
}

void DebugManager::Start() {
    // The engine log carries no stack traces.
    logListener_ = engine::Log::AddListener(
        [this](const engine::LogEntry& entry) { HandleLog(entry.message, {}, entry.level); });
}

void DebugManager::OnDestroy() {
    // The listener captures this, so it must be gone before the component is; 0 means none is
    // registered.
    if (logListener_ != 0) engine::Log::RemoveListener(logListener_);
    logListener_ = 0;
}

void DebugManager::OnGUI(engine::Gui& gui) {
    engine::GuiStyle button = engine::GuiStyle::SkinButton();
    button.alignment = engine::TextAnchor::MiddleCenter;
    button.fontSize = kFontSize;
    button.textColor = engine::Color::white;
    if (gui.Button({25.0f, 25.0f, 200.0f, 100.0f}, "ShowError", button)) {
        // Unlike Switch, the button keeps the list and the counter, so earlier errors can be read
        // on opening.
        DebugInfo = !DebugInfo;
    } else if (gui.Button({250.0f, 25.0f, 200.0f, 100.0f}, "Clear", button)) {
        Clear();
    }
    if (!DebugInfo) return;
    engine::GuiStyle window = engine::GuiStyle::SkinWindow();
    window.fontSize = kFontSize;
    // The returned rectangle is stored so that a dragged window keeps its place in the next pass.
    errorInfoWindowRect = gui.Window(
        1, errorInfoWindowRect, [this, &gui] { DrawMessages(gui); }, "Debug Error Window", window);
}

void DebugManager::DrawMessages(engine::Gui& gui) {
    errorInfoPos = gui.BeginScrollView(errorInfoPos, true, ViewWidth(), ViewHeight());
    gui.Space(kMessageSpace);
    engine::GuiStyle label = engine::GuiStyle::SkinLabel();
    label.fontSize = kFontSize;
    // As wide as the view, so long messages wrap inside it.
    for (const std::string& message : messages) gui.LayoutLabel(message, label, ViewWidth());
    gui.EndScrollView();
}
