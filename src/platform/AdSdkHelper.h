// AdSdkHelper: routes the host's ad events to the game and keeps whether a rewarded video is on
// screen: true from the host's show event until its end, close or failure. It also passes the
// ad-load and play requests of the retry tasks on to the host bridge (PlatformHelper).
#pragma once

class AdSdkHelper {
public:
    static inline bool isRewardedPlaying = false;

    static void AdSdkInit();
    static void LoadRewardAd();
    static void LoadInterAd();
    static void LoadImageInterAd();
    // True while the host holds a ready interstitial: no new load is requested then.
    static bool IsInterPlaying();
    static bool IsImageInterPlaying() { return false; }
    static bool IsRewardPlaying() { return isRewardedPlaying; }
    static void PlayRewardAd();
    static void PlayInterAd();
    static void PlayImageAd();
    static void ShowBannerAd();
    static void HideBannerAd();
    static void CheckAdState() {}

    // The host's events.
    static void OnRewardShowEvent() { isRewardedPlaying = true; }
    // The video was watched to its end: the reward callback (at most once per play), then the
    // close callback.
    static void OnRewardSeccess();
    static void OnRewardCloseEvent();
    // The video failed: the screen lock is released and the close callback runs; no reward.
    static void ResetRewardStateByFail();
    static void OnInterCloseEvent();
    static void LoadRewardAdEvent() {}
    static void LoadRewardAdSuccessEvent() {}
    static void OnRewardClickEvent() {}
    static void LoadInterAdEvent() {}
    static void LoadInterAdSuccessEvent() {}
    static void OnShowInterEvent() {}
    static void OnInterClickEvent() {}

private:
    static void Reset() { isRewardedPlaying = false; }
    static const bool resetRegistered_;
};
