// SoldierRedDot: the red-dot rule of one unlocked soldier, shared by the soldier card and the
// soldier tab of the navigation bar: an upgrade the player can pay with the chips and gold held,
// or a lucky free level-up running at the soldier's level. Asking at a lucky level starts that
// level's lucky window when none has started.
#pragma once

#include <cstdint>

class PlayerModel;
class SoldierModel;

struct SoldierRedDot {
    // Bits of the levels that offer a lucky level-up: 3, 5, 7, 9, 11, 13 and 15.
    static constexpr uint32_t kLuckyLevelMask = 0xAAA8;

    // Below the maximum level, with the chips and the gold of the next level held.
    bool affordable = false;
    // The lucky window of the soldier's level is still running.
    bool lucky = false;

    bool Shown() const { return affordable || lucky; }

    static bool IsLuckyLevel(int32_t level);
    // Nothing is spent and no tip shows.
    static SoldierRedDot Of(PlayerModel& player, const SoldierModel& soldier);
};
