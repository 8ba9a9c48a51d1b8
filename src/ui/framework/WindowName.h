// WindowName: the identity of each of the 25 windows (0: none). ToString gives the member name,
// and the number for a value that names no window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers the windows without gaps, because the values double as array indexes: ToString reads its
// name table with them, and the manager and the registry index arrays of 26 slots the same way.
// Adding or renumbering a member means changing the name table in the same order, both array sizes
// and, at the ends of the range, the manager's construction loop.
enum class WindowName : int32_t {
    NullWindow = 0,
    ConfirmWindow = 1,
    SettingPopupWindow = 2,
    StickWindow = 3,
    SoldierWindow = 4,
    SoldierInfoWindow = 5,
    ToBattleWindow = 6,
    PerkWindow = 7,
    RogueChooseWindow = 8,
    SingleResultWindow = 9,
    ShowModelWindow = 10,
    RewardWindow = 11,
    BattleSceneWindow = 12,
    BattleMainWindow = 13,
    FiveResultWindow = 14,
    FailedResultWindow = 15,
    ChestPreviewWindow = 16,
    FreeTrialWindow = 17,
    ReforceShowWindow = 18,
    CommonPopWindow = 19,
    VictoryWindow = 20,
    RecordWindow = 21,
    CommonRewardWindow = 22,
    VeryCleanWindow = 23,
    BonusWindow = 24,
    GuanZhuWindow = 25,
};

inline std::string ToString(WindowName name) {
    static constexpr std::string_view kNames[] = {
        "NullWindow",         "ConfirmWindow",      "SettingPopupWindow", "StickWindow",
        "SoldierWindow",      "SoldierInfoWindow",  "ToBattleWindow",     "PerkWindow",
        "RogueChooseWindow",  "SingleResultWindow", "ShowModelWindow",    "RewardWindow",
        "BattleSceneWindow",  "BattleMainWindow",   "FiveResultWindow",   "FailedResultWindow",
        "ChestPreviewWindow", "FreeTrialWindow",    "ReforceShowWindow",  "CommonPopWindow",
        "VictoryWindow",      "RecordWindow",       "CommonRewardWindow", "VeryCleanWindow",
        "BonusWindow",        "GuanZhuWindow"};
    const auto value = static_cast<int32_t>(name);
    // Both ends are tested before the table is read: 25 gives "GuanZhuWindow", while 26 and -1
    // come back as "26" and "-1", so a log message still shows the odd value.
    if (value < 0 || value >= static_cast<int32_t>(std::size(kNames))) return std::to_string(value);
    return std::string(kNames[value]);
}
