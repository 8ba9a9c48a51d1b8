// ThirdAdBanner: shows and hides the banner through the host bridge.
#pragma once

#include <cstdint>
#include <string_view>

class ThirdAdBanner {
public:
    static inline bool _isInit = false;
    static inline bool _isReady = false;

    static void ShowBanner();
    static void HideBanner();
    static bool IsReady() { return true; }
    static bool IsInit() { return _isInit; }
    static void InitBannerAd() { _isInit = true; }
    static void LoadBanner();
    static void LoadedCallback();
    static void ErrCallback(int32_t code, std::string_view msg);
    static void ResizeCallback(int32_t width, int32_t height);
    // Pixels to density-independent pixels: 160 / dpi * px, cut toward zero (px itself when
    // the screen reports no dpi).
    static int32_t px2dp(int32_t px);

private:
    static void Reset();
    static const bool resetRegistered_;
};
