// ThirdAdReward: plays a rewarded video with the callbacks the asking window hands over: one that
// grants the reward when the video was watched, one that runs when it closes. Each is stored
// followed by the release of the screen lock. The reward callback is cleared when it runs, so one
// play grants at most once, whatever the host sends after; when no video turns out to be ready,
// the close callback runs at once and nothing is granted.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ThirdAdCore.h"

class ThirdAdReward {
public:
    using NoParamsCallback = ThirdAdCore::NoParamsCallback;

    static inline NoParamsCallback rewardPlayCallback;
    static inline NoParamsCallback rewardPlayCloseCallback;
    // The rewarded clock, in whole seconds; nothing stamps it, so its interval is always large.
    static inline int64_t _lastPlayTime = 0;
    static inline bool _isInit = false;

    static bool IsReady();
    // Stamps the interstitial clock, stores the callbacks and asks the host to play.
    static void Play(NoParamsCallback callback, NoParamsCallback closeCallback);
    // Seconds since the rewarded clock was stamped.
    static float GetRewardInterval();
    static void OnRewardClose(bool isComplete);
    static void OnRewardError(int32_t code, std::string_view errorMsg);
    static void InitRewardAd() { _isInit = true; }
    static bool IsInit() { return _isInit; }
    static void Load() {}

    // The stored callbacks, as the host's events run them. The reward callback runs once.
    static void RunRewardCallback();
    static void RunCloseCallback();

private:
    static void Reset();
    static const bool resetRegistered_;
};
