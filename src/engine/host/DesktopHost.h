// DesktopHost: the simulated ad network of the desktop game, answering the game's host calls by
// name as a phone host would:
//   "loadAdWithCallback"  starts the game's ad-load runs (the host, not the game, starts them)
//                         with "PlatformStartLoadReward", "PlatformStartLoadInter" and
//                         "PlatformStartLoadImage";
//   "LoadRewardAd", "LoadInterAd", "LoadImageAd"  load succeeds after kLoadSeconds
//                         ("RewardLoadSuccess", "InterLoadSuccess", "ImageLoadSuccess");
//   "IsRewardReady", "IsInterReady", "IsImageReady"  a loaded ad and none on screen;
//   "PlayRewardAd"        "ShowRewardEvent", the video full screen for kRewardSeconds; closed
//                         after the countdown "RewardAdEndPlay", before it "CloseRewardEvent";
//   "PlayInterAd"         the interstitial full screen; closed, "CloseInterEvent";
//   "PlayImageAd"         the image ad full screen;
//   "ShowBannerAd", "HideBannerAd"  the banner strip;
//   "OppoExitGame"        leaves the game ("ExitGame").
// A closed ad starts a new load run of its kind. Times are real seconds: an ad network does not
// follow the game's time scale. Methods it does not offer are logged and do nothing.
#pragma once

#include <string_view>

#include "engine/host/DesktopAdOverlay.h"
#include "engine/host/Host.h"

namespace engine {

class DesktopHost final : public Host {
public:
    static constexpr double kLoadSeconds = 1.0;
    static constexpr float kRewardSeconds = 5.0f;
    static constexpr float kInterSeconds = 3.0f;

    void Call(std::string_view method) override;
    bool CallBool(std::string_view method) override;
    void Call(std::string_view method, std::string_view text) override;
    void Step() override;

    const DesktopAdOverlay& overlay() const { return overlay_; }

private:
    // One kind of ad: the callbacks that start its load run and report its load, and its state.
    struct AdSlot {
        const char* startRun;
        const char* loaded;
        const char* title;
        double loadEndsAt = -1.0;  // a load in progress ends then
        bool ready = false;
    };

    void Load(AdSlot& slot);
    bool IsReady(const AdSlot& slot) const { return slot.ready && !overlay_.showing(); }
    // Shows a loaded ad; false when there is none.
    bool Play(AdSlot& slot, float seconds, DesktopAdOverlay::CloseHandler onClose);

    AdSlot reward_{"PlatformStartLoadReward", "RewardLoadSuccess", "激励视频"};
    AdSlot inter_{"PlatformStartLoadInter", "InterLoadSuccess", "插屏广告"};
    AdSlot image_{"PlatformStartLoadImage", "ImageLoadSuccess", "图片广告"};
    DesktopAdOverlay overlay_;
};

}  // namespace engine
