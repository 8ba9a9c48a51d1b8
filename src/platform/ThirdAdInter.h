// ThirdAdInter: plays interstitials, counts them for the run, keeps the clock of the last ad
// (an interstitial play or a rewarded play request) and pauses the game (time scale 0) while an
// interstitial shows, until the host's close event.
#pragma once

#include <cstdint>
#include <string_view>

class ThirdAdInter {
public:
    static inline bool _isInit = false;
    // Whole seconds since 1970-01-01 on the local clock; 0 before the first stamp.
    static inline int64_t _lastPlayTime = 0;
    static inline int64_t _lastImageInterPlayTime = 0;
    // Plays asked for in this run, shown or not; never reset.
    static inline int32_t _playCount = 0;

    static bool IsReady();
    // Counts and stamps the play and pauses the game; when the host turns out not to be ready,
    // nothing shows and the game goes on at once.
    static void Play();
    // Loading is driven by the host bridge's retry tasks.
    static void Load() {}
    static void OnInterClose();
    static float GetInterInterval();
    static int32_t GetInterTimes() { return _playCount; }
    static void OnInterError(int32_t code, std::string_view errorMsg);
    static void PlayImageInter();
    static void PlayNativeAd();
    static bool IsImageReady();
    static bool CanDelayPlay() { return true; }
    static bool IsInit() { return _isInit; }
    static void InitInterAd() {}
    static void LoadImageInter() {}
    static void HideNativeAd();

private:
    static void Reset();
    static const bool resetRegistered_;
};
