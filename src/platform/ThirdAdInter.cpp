/*
 * Passes ad requests on to PlatformHelper and freezes the engine's time scale around an
 * interstitial. Play sets the scale to 0, and the close or error event, or a refused request, sets
 * it back to 1.
 */
#include "platform/ThirdAdInter.h"

#include "core/services/GameTools.h"
#include "core/services/SingletonRegistry.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "platform/PlatformHelper.h"

// Initialized for its side effect, the registration of Reset; the bool itself carries no
// information.
const bool ThirdAdInter::resetRegistered_ = [] {
    SingletonRegistry::Register(&ThirdAdInter::Reset);
    return true;
}();

void ThirdAdInter::Reset() {
    _isInit = false;
    _lastPlayTime = 0;
    _lastImageInterPlayTime = 0;
    _playCount = 0;
}

bool ThirdAdInter::IsReady() {
    return PlatformHelper::CheckInterState();
}

void ThirdAdInter::Play() {
    engine::Log::Info("展示插屏广告");
    _lastPlayTime = GameTools::GetTimeStampBySecond();
    ++_playCount;
    // Paused before the request, so an event that arrives during ShowInterAd still leaves the
    // scale at 1.
    engine::Time::setTimeScale(0.0f);
    if (!PlatformHelper::ShowInterAd()) engine::Time::setTimeScale(1.0f);
}

void ThirdAdInter::OnInterClose() {
    engine::Time::setTimeScale(1.0f);
}

// With the stamp still 0 this gives the seconds since 1970, a very long interval.
float ThirdAdInter::GetInterInterval() {
    return static_cast<float>(GameTools::GetTimeStampBySecond() - _lastPlayTime);
}

void ThirdAdInter::OnInterError(int32_t /*code*/, std::string_view /*errorMsg*/) {
    engine::Time::setTimeScale(1.0f);
}

void ThirdAdInter::PlayImageInter() {
    _lastImageInterPlayTime = GameTools::GetTimeStampBySecond();
    PlatformHelper::ShowImageAd();
}

void ThirdAdInter::PlayNativeAd() {
    PlatformHelper::ShowNativeAd("");
}
bool ThirdAdInter::IsImageReady() {
    return PlatformHelper::CheckImageState();
}
void ThirdAdInter::HideNativeAd() {
    PlatformHelper::HideNativeAd();
}
