// ThirdAdCore: what the ad facades share: the callback type of ad results, the placement
// identifiers (configured values the host keeps its own copy of; the game does not pass them),
// and the way to the UI's full-screen input lock, which a rewarded video takes over and releases.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"

class ThirdAdCore {
public:
    using NoParamsCallback = engine::Callback<>;

    // The settings that hold the placement identifiers, and their defaults.
    static constexpr std::string_view kRewardIdSetting = "adRewardId";
    static constexpr std::string_view kBannerIdSetting = "adBannerId";
    static constexpr std::string_view kInterIdSetting = "adInterId";

    static inline std::string _userId;

    static std::string RewardId();
    static std::string BannerId();
    static std::string InterId();

    static void Init(std::string_view /*userId*/) {}

    // The UI's input lock (UIUtil.LockScreen), installed by the UI utilities; until then locking
    // and unlocking do nothing.
    static inline engine::Callback<bool> screenLock;
    static void LockScreen(bool isLock) { screenLock(isLock); }
};
