// PlatformHelper: the one place where the game meets its host (engine::Host). It calls the
// host's methods by name, receives the host's callbacks (each by its exact name, with one text
// argument that no callback reads) through a fixed table registered when the component wakes,
// and runs the three ad-load retry tasks that re-request an ad after the host reports a failed
// load, with waits of 1, 2, 4, 8, 16 and then 32 seconds of game time. The host starts every
// load run (PlatformStartLoad* callbacks), or the events StartLoad*/StopLoad* do.
//
// The start-up scene holds exactly one, on the object "PlatformHelper"; all its state is static.
// While no host is connected, host calls are logged and do nothing (a bool call answers false).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

class PlatformHelper final : public engine::Component {
    QV_TYPE(PlatformHelper)

public:
    static inline bool signFailForReward = false;
    static inline bool signFailForInter = false;
    static inline bool signFailForImageInter = false;
    static constexpr std::array<int32_t, 6> delayList = {1, 2, 4, 8, 16, 32};
    static inline int32_t delayIndexForReward = 0;
    static inline int32_t delayIndexForInter = 0;
    static inline int32_t delayIndexForImageInter = 0;

    static constexpr std::string_view kRewardTask = "LoadRewardAdBySign";
    static constexpr std::string_view kInterTask = "LoadInterAdBySign";
    static constexpr std::string_view kImageTask = "LoadImageInterAdBySign";

    // Host calls. The Show* calls ask the host whether that kind is ready and play it only then;
    // they answer whether it was asked to play.
    static void InitSdk();
    static void LoadReward();
    static bool CheckRewardState();
    static bool ShowRewardAd();
    static void LoadInterAd();
    static bool CheckInterState();
    static bool ShowInterAd();
    static void LoadImageAd();
    static bool CheckImageState();
    static bool ShowImageAd();
    static void ShowNativeAd(std::string_view text);
    static void HideNativeAd() {}
    static void ShowBannerAd();
    static void HideBannerAd();
    static void CheckAdState();
    static void JumpOppoOtherGame();
    static void OppoExitGame();
    static void PlatformDebug(std::string_view text);

    // Host callbacks.
    void ShowRewardEvent(const std::string& text);
    void RewardAdEndPlay(const std::string& text);
    void CloseRewardEvent(const std::string& text);
    void RewardAdFailed(const std::string& text);
    void OnRewardClickEvent(const std::string& text);
    void RequestRewardEvent(const std::string& text);
    void ReceiveRewardEvent(const std::string& text);
    void RequestInterEvent(const std::string& text);
    void ReceiveInterEvent(const std::string& text);
    void ShowInterEvent(const std::string& text);
    void OnInterClick(const std::string& text);
    void CloseInterEvent(const std::string& text);
    void RewardLoadSuccess(const std::string& text);
    void RewardLoadFail(const std::string& text);
    void InterLoadSuccess(const std::string& text);
    void InterLoadFail(const std::string& text);
    void ImageLoadSuccess(const std::string& text);
    void PlatformStartLoadReward(const std::string& text);
    void PlatformStartLoadInter(const std::string& text);
    void PlatformStartLoadImage(const std::string& text);
    std::string PlatformGetPackageChannel(const std::string& text);
    void AttHasAuth(const std::string& text);
    // Saves the game once (the autosave alone would lose up to its last 3 seconds), then quits.
    void ExitGame(const std::string& text);

    // Load-run control: a start stops the run of that kind, if any, and starts a fresh one; it
    // resets neither the failure flag nor the delay index.
    void StartLoadReward();
    void StartLoadInter();
    void StartLoadImageInter();
    void StopLoadReward();
    void StopLoadInter();
    void StopLoadImageInter();

    static std::string GetChannelString() { return {}; }
    static void CheckAndroidBackPress() {}
    static int32_t RewardDelayTime() { return delayList[delayIndexForReward]; }
    static int32_t InterDelayTime() { return delayList[delayIndexForInter]; }

    void Awake() override;
    void OnDestroy() override;

private:
    // Ties a host callback name to its handler.
    struct HostCallback {
        std::string_view name;
        void (PlatformHelper::*handler)(const std::string& text);
    };
    static const HostCallback kHostCallbacks[];

    void OnPlatformGetPackageChannel(const std::string& text) { PlatformGetPackageChannel(text); }

    static engine::Task LoadRewardAdBySign();
    // The interstitial and image runs: one load, and after a failure one retry after the delay.
    static engine::Task LoadOnceRetryBySign(bool (*playing)(), void (*load)(), bool* failed,
                                            int32_t* delayIndex);
    static void Reset();
    static const bool resetRegistered_;
};
