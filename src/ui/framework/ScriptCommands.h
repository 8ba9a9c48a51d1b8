// ScriptCommands: the window framework's commands of scenario scripts (--script). Each returns an
// error text that fails the run, or nothing.
//
//   tap PATH                   a press and release on the object at the slash path under the UI
//                              root ("Canvas/popupStation/ConfirmWin(Clone)/Panel/Buttons/
//                              Button-Confirm"), through the event system as a player's tap
//   drag PATH DX DY FRAMES     a press on that object, a move by (DX, DY) screen pixels spread
//                              over FRAMES frames, and the release
//   expect-window NAME         fails unless the window of that WindowName is visible
//
// The pointer events reach the event system in the next frame, so whatever lies on top of the
// object (the input lock, another window) takes them as it would a player's touch.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

class ScriptCommands {
public:
    using Args = std::vector<std::string>;

    static std::optional<std::string> TapPath(std::string_view path);
    static std::optional<std::string> DragPath(std::string_view path, engine::Vector2 delta,
                                               int frames);
    static std::optional<std::string> ExpectWindow(std::string_view name);

    // The same, with a script line's arguments ("tap", "drag", "expect-window").
    static std::optional<std::string> Tap(const Args& args);
    static std::optional<std::string> Drag(const Args& args);
    static std::optional<std::string> ExpectWindowCommand(const Args& args);
};
