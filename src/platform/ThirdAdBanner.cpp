/*
 * Forwards showing and hiding the banner to PlatformHelper, writes the load, error and resize
 * callbacks to the log without changing state, and converts pixels by screen density.
 */
#include "platform/ThirdAdBanner.h"

#include <string>

#include "core/services/SingletonRegistry.h"
#include "engine/app/Screen.h"
#include "engine/log/Log.h"
#include "platform/PlatformHelper.h"

const bool ThirdAdBanner::resetRegistered_ = [] {
    SingletonRegistry::Register(&ThirdAdBanner::Reset);
    return true;
}();

void ThirdAdBanner::Reset() {
    // InitBannerAd has to be called again after a reset before IsInit answers true.
    _isInit = false;
    _isReady = false;
}

void ThirdAdBanner::ShowBanner() {
    PlatformHelper::ShowBannerAd();
}
void ThirdAdBanner::HideBanner() {
    PlatformHelper::HideBannerAd();
}
void ThirdAdBanner::LoadBanner() {
    engine::Log::Info("Banner  StartLoad");
}
void ThirdAdBanner::LoadedCallback() {
    engine::Log::Info("LoadedCallback");
}

void ThirdAdBanner::ErrCallback(int32_t code, std::string_view msg) {
    engine::Log::Info(std::to_string(code) + " " + std::string(msg));
}

void ThirdAdBanner::ResizeCallback(int32_t width, int32_t height) {
    engine::Log::Info(std::to_string(width) + " " + std::to_string(height));
}

int32_t ThirdAdBanner::px2dp(int32_t px) {
    const float dpi = engine::Screen::dpi();
    // Keeps a zero out of the division below and a negative value from flipping the sign.
    if (dpi <= 0.0f) return px;
    // At 320 dpi 100 px gives 0.5 * 100 = 50; at 480 dpi it gives 33.3, stored as 33.
    return static_cast<int32_t>(160.0f / dpi * static_cast<float>(px));
}
