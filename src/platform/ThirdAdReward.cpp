#include "platform/ThirdAdReward.h"

#include <utility>

#include "core/services/GameTools.h"
#include "core/services/SingletonRegistry.h"
#include "platform/PlatformHelper.h"
#include "platform/ThirdAdInter.h"

namespace {
// The window's callback (if any), then the release of the screen lock.
ThirdAdReward::NoParamsCallback FollowedByUnlock(const void* slot,
                                                 ThirdAdReward::NoParamsCallback callback) {
    return {engine::CallbackToken{slot, 0}, [callback = std::move(callback)] {
                callback();
                ThirdAdCore::LockScreen(false);
            }};
}
}  // namespace

const bool ThirdAdReward::resetRegistered_ = [] {
    SingletonRegistry::Register(&ThirdAdReward::Reset);
    return true;
}();

void ThirdAdReward::Reset() {
    rewardPlayCallback = {};
    rewardPlayCloseCallback = {};
    _lastPlayTime = 0;
    _isInit = false;
}

bool ThirdAdReward::IsReady() {
    return PlatformHelper::CheckRewardState();
}

void ThirdAdReward::Play(NoParamsCallback callback, NoParamsCallback closeCallback) {
    ThirdAdInter::_lastPlayTime = GameTools::GetTimeStampBySecond();
    rewardPlayCallback = FollowedByUnlock(&rewardPlayCallback, std::move(callback));
    rewardPlayCloseCallback = FollowedByUnlock(&rewardPlayCloseCallback, std::move(closeCallback));
    if (PlatformHelper::CheckRewardState() && PlatformHelper::ShowRewardAd()) return;
    // Nothing plays: the window is released (and a game it paused resumes), and nothing is
    // granted.
    rewardPlayCallback = {};
    RunCloseCallback();
}

float ThirdAdReward::GetRewardInterval() {
    return static_cast<float>(GameTools::GetTimeStampBySecond() - _lastPlayTime);
}

void ThirdAdReward::OnRewardClose(bool isComplete) {
    if (isComplete) {
        RunRewardCallback();
    } else {
        RunCloseCallback();
    }
}

void ThirdAdReward::OnRewardError(int32_t /*code*/, std::string_view /*errorMsg*/) {
    RunCloseCallback();
}

void ThirdAdReward::RunRewardCallback() {
    // Taken out first: the callback may ask for the next video.
    const NoParamsCallback reward = std::exchange(rewardPlayCallback, {});
    reward();
}

void ThirdAdReward::RunCloseCallback() {
    const NoParamsCallback close = rewardPlayCloseCallback;
    close();
}
