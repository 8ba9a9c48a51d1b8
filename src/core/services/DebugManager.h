// DebugManager: the diagnostics overlay. It keeps the list of developer messages (from
// Debugger, and a copy of every error and exception of the engine log) and draws, in every GUI
// pass, the buttons "ShowError" (toggles DebugInfo) and "Clear" (empties the list) and, while
// DebugInfo is set, the draggable window "Debug Error Window" with the list in a scroll view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "engine/debugui/GuiBehaviour.h"
#include "engine/log/Log.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

class DebugManager final : public engine::GuiBehaviour {
    QV_TYPE(DebugManager)

public:
    DebugManager();

    // The message window is shown.
    static inline bool DebugInfo = false;
    static inline int32_t DebugCount = 0;
    // The list keeps the newest messages up to this many, so a long session stays bounded.
    static constexpr size_t kMaxMessages = 1000;

    static void Log(std::string str);
    // Toggles DebugInfo; when it turns on, counts the switch and restarts the list with the count.
    static void Switch();
    static void Clear();
    // The messages in arrival order.
    static const std::deque<std::string>& errorInfoList() { return messages; }

    // Copies an engine log entry of type Error or Exception into the list.
    void HandleLog(std::string_view condition, std::string_view stackTrace, engine::LogLevel type);

    void Start() override;
    void OnDestroy() override;
    void OnGUI(engine::Gui& gui) override;

private:
    void DrawMessages(engine::Gui& gui);

    static inline std::deque<std::string> messages;
    int logListener_ = 0;
    engine::Rect errorInfoWindowRect;
    engine::Vector2 errorInfoPos;
};
