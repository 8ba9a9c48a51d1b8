/*
 * Forwards ad requests unchanged to PlatformHelper and turns the host's ad events into the game's
 * reward and close callbacks. Each handler that ends a rewarded video clears isRewardedPlaying
 * before running callbacks, so a callback that asks IsRewardPlaying() gets false.
 */
#include "platform/AdSdkHelper.h"

#include "core/services/SingletonRegistry.h"
#include "platform/PlatformHelper.h"
#include "platform/ThirdAdCore.h"
#include "platform/ThirdAdInter.h"
#include "platform/ThirdAdReward.h"

// The lambda runs when the program's statics are initialised, which registers Reset without any
// explicit call; the bool only gives it a place to run.
const bool AdSdkHelper::resetRegistered_ = [] {
    SingletonRegistry::Register(&AdSdkHelper::Reset);
    return true;
}();

void AdSdkHelper::AdSdkInit() {
    PlatformHelper::InitSdk();
}
void AdSdkHelper::LoadRewardAd() {
    PlatformHelper::LoadReward();
}
void AdSdkHelper::LoadInterAd() {
    PlatformHelper::LoadInterAd();
}
void AdSdkHelper::LoadImageInterAd() {
    PlatformHelper::LoadImageAd();
}
bool AdSdkHelper::IsInterPlaying() {
    return PlatformHelper::CheckInterState();
}
void AdSdkHelper::PlayRewardAd() {
    PlatformHelper::ShowRewardAd();
}
void AdSdkHelper::PlayInterAd() {
    PlatformHelper::ShowInterAd();
}
void AdSdkHelper::PlayImageAd() {
    PlatformHelper::ShowImageAd();
}
void AdSdkHelper::ShowBannerAd() {
    PlatformHelper::ShowBannerAd();
}
void AdSdkHelper::HideBannerAd() {
    PlatformHelper::HideBannerAd();
}

void AdSdkHelper::OnRewardSeccess() {
    isRewardedPlaying = false;
    ThirdAdReward::RunRewardCallback();
    ThirdAdReward::RunCloseCallback();
}

// Runs the close callback alone, so this path gives no reward.
void AdSdkHelper::OnRewardCloseEvent() {
    isRewardedPlaying = false;
    ThirdAdReward::RunCloseCallback();
}

// The lock is released before the callback, so a lock taken inside the callback stays in place.
void AdSdkHelper::ResetRewardStateByFail() {
    isRewardedPlaying = false;
    ThirdAdCore::LockScreen(false);
    ThirdAdReward::RunCloseCallback();
}

void AdSdkHelper::OnInterCloseEvent() {
    ThirdAdInter::OnInterClose();
}
