/*
 * Carries calls between the game and its host in both directions: static methods call the host by
 * name, and the names in kHostCallbacks lead back to handlers, many of which pass the event on to
 * AdSdkHelper. A load run is a named task that requests an ad and then polls a static failure flag
 * every frame. For rewarded video and interstitials the host's fail callback raises that flag; a
 * success callback stops the run and sets its delay index back to 0. Flags and indexes are static,
 * so they carry over from one run to the next. Awake connects listeners and receivers, and
 * OnDestroy walks the same tables to disconnect them.
 */
#include "platform/PlatformHelper.h"

#include <algorithm>

#include "core/data/GameSave.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "core/services/SingletonRegistry.h"
#include "engine/app/Application.h"
#include "engine/host/Host.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"
#include "platform/AdSdkHelper.h"

QV_REGISTER_TYPE(PlatformHelper, engine::Component);

namespace {

constexpr std::string_view kRewardLoadLog = "激励视频开始加载 AdSdkHelper.LoadRewardAd()";

void LogWaitingForFailure() {
    engine::Log::Info(std::string("开始等待失败回调while (!signFailForReward)") +
                      (PlatformHelper::signFailForReward ? "True" : "False"));
}

// The events that start and stop a load run from inside the game.
struct LoadRunEvent {
    GameEventType type;
    void (PlatformHelper::*action)();
};
// Awake and OnDestroy both loop over this table, so a row added here is connected and disconnected
// without further code.
constexpr std::array<LoadRunEvent, 6> kLoadRunEvents = {{
    {GameEventType::StartLoadReward, &PlatformHelper::StartLoadReward},
    {GameEventType::StartLoadInter, &PlatformHelper::StartLoadInter},
    {GameEventType::StartLoadImageInter, &PlatformHelper::StartLoadImageInter},
    {GameEventType::StopLoadInter, &PlatformHelper::StopLoadInter},
    {GameEventType::StopLoadReward, &PlatformHelper::StopLoadReward},
    {GameEventType::StopLoadImageInter, &PlatformHelper::StopLoadImageInter},
}};

// The host every call goes to; none (logged) while no host is connected.
engine::Host* Activity(std::string_view method) {
    if (engine::Host::HasCurrent()) return &engine::Host::Current();
    engine::Log::Warning("PlatformHelper: no host is connected; \"" + std::string(method) +
                         "\" is not called");
    return nullptr;
}

void CallHost(std::string_view method) {
    if (engine::Host* host = Activity(method)) host->Call(method);
}

bool AskHost(std::string_view method) {
    engine::Host* host = Activity(method);
    // Without a host the call is skipped and the answer is false, which the Show* methods treat as
    // "not ready".
    return host && host->CallBool(method);
}

}  // namespace

// The names are the contract with the host, so renaming one cuts off the callback.
// PlatformGetPackageChannel returns a string and does not fit the handler type; its row therefore
// uses the private void wrapper, which drops the result.
const PlatformHelper::HostCallback PlatformHelper::kHostCallbacks[] = {
    {"ShowRewardEvent", &PlatformHelper::ShowRewardEvent},
    {"RewardAdEndPlay", &PlatformHelper::RewardAdEndPlay},
    {"CloseRewardEvent", &PlatformHelper::CloseRewardEvent},
    {"RewardAdFailed", &PlatformHelper::RewardAdFailed},
    {"OnRewardClickEvent", &PlatformHelper::OnRewardClickEvent},
    {"RequestRewardEvent", &PlatformHelper::RequestRewardEvent},
    {"ReceiveRewardEvent", &PlatformHelper::ReceiveRewardEvent},
    {"RequestInterEvent", &PlatformHelper::RequestInterEvent},
    {"ReceiveInterEvent", &PlatformHelper::ReceiveInterEvent},
    {"ShowInterEvent", &PlatformHelper::ShowInterEvent},
    {"OnInterClick", &PlatformHelper::OnInterClick},
    {"CloseInterEvent", &PlatformHelper::CloseInterEvent},
    {"RewardLoadSuccess", &PlatformHelper::RewardLoadSuccess},
    {"RewardLoadFail", &PlatformHelper::RewardLoadFail},
    {"InterLoadSuccess", &PlatformHelper::InterLoadSuccess},
    {"InterLoadFail", &PlatformHelper::InterLoadFail},
    {"ImageLoadSuccess", &PlatformHelper::ImageLoadSuccess},
    {"PlatformStartLoadReward", &PlatformHelper::PlatformStartLoadReward},
    {"PlatformStartLoadInter", &PlatformHelper::PlatformStartLoadInter},
    {"PlatformStartLoadImage", &PlatformHelper::PlatformStartLoadImage},
    {"PlatformGetPackageChannel", &PlatformHelper::OnPlatformGetPackageChannel},
    {"AttHasAuth", &PlatformHelper::AttHasAuth},
    {"ExitGame", &PlatformHelper::ExitGame},
};

const bool PlatformHelper::resetRegistered_ = [] {
    SingletonRegistry::Register(&PlatformHelper::Reset);
    return true;
}();

void PlatformHelper::Reset() {
    // Only the static state goes back to its start values; load tasks that are running are not
    // stopped here.
    signFailForReward = signFailForInter = signFailForImageInter = false;
    delayIndexForReward = delayIndexForInter = delayIndexForImageInter = 0;
}

// ---- host calls

void PlatformHelper::InitSdk() {
    CallHost("loadAdWithCallback");
}
void PlatformHelper::LoadReward() {
    CallHost("LoadRewardAd");
}
bool PlatformHelper::CheckRewardState() {
    return AskHost("IsRewardReady");
}

bool PlatformHelper::ShowRewardAd() {
    // With no host connected this check already answers false, so one warning is logged for
    // "IsRewardReady" and the play call is not tried.
    if (!CheckRewardState()) return false;
    CallHost("PlayRewardAd");
    return true;
}

void PlatformHelper::LoadInterAd() {
    CallHost("LoadInterAd");
}
bool PlatformHelper::CheckInterState() {
    return AskHost("IsInterReady");
}

bool PlatformHelper::ShowInterAd() {
    if (!CheckInterState()) return false;
    CallHost("PlayInterAd");
    return true;
}

void PlatformHelper::LoadImageAd() {
    CallHost("LoadImageAd");
}
bool PlatformHelper::CheckImageState() {
    return AskHost("IsImageReady");
}

bool PlatformHelper::ShowImageAd() {
    if (!CheckImageState()) return false;
    CallHost("PlayImageAd");
    return true;
}

void PlatformHelper::ShowNativeAd(std::string_view text) {
    // Goes through Activity directly, because CallHost has no way to pass an argument.
    if (engine::Host* host = Activity("PlayNativeAd")) host->Call("PlayNativeAd", text);
}

void PlatformHelper::ShowBannerAd() {
    CallHost("ShowBannerAd");
}
void PlatformHelper::HideBannerAd() {
    CallHost("HideBannerAd");
}
void PlatformHelper::CheckAdState() {
    CallHost("LoadAd");
}
void PlatformHelper::JumpOppoOtherGame() {
    CallHost("JumpOtherGame");
}
void PlatformHelper::OppoExitGame() {
    CallHost("OppoExitGame");
}
void PlatformHelper::PlatformDebug(std::string_view text) {
    engine::Log::Info(text);
}

// ---- host callbacks: none reads its text

void PlatformHelper::ShowRewardEvent(const std::string&) {
    AdSdkHelper::OnRewardShowEvent();
}
void PlatformHelper::RewardAdEndPlay(const std::string&) {
    AdSdkHelper::OnRewardSeccess();
}
void PlatformHelper::CloseRewardEvent(const std::string&) {
    AdSdkHelper::OnRewardCloseEvent();
}
void PlatformHelper::RewardAdFailed(const std::string&) {
    // Separate from RewardLoadFail: this does not raise signFailForReward, so it does not set off
    // a retry.
    AdSdkHelper::ResetRewardStateByFail();
}
void PlatformHelper::OnRewardClickEvent(const std::string&) {
    AdSdkHelper::OnRewardClickEvent();
}
void PlatformHelper::RequestRewardEvent(const std::string&) {
    AdSdkHelper::LoadRewardAdEvent();
}
void PlatformHelper::ReceiveRewardEvent(const std::string&) {
    AdSdkHelper::LoadRewardAdSuccessEvent();
}
void PlatformHelper::RequestInterEvent(const std::string&) {
    AdSdkHelper::LoadInterAdEvent();
}
void PlatformHelper::ReceiveInterEvent(const std::string&) {
    AdSdkHelper::LoadInterAdSuccessEvent();
}
void PlatformHelper::ShowInterEvent(const std::string&) {
    AdSdkHelper::OnShowInterEvent();
}
void PlatformHelper::OnInterClick(const std::string&) {
    AdSdkHelper::OnInterClickEvent();
}
void PlatformHelper::CloseInterEvent(const std::string&) {
    AdSdkHelper::OnInterCloseEvent();
}

void PlatformHelper::RewardLoadSuccess(const std::string&) {
    // The next failure waits 1 second again. The stop is needed as well, because the reward run
    // loops without an end of its own.
    delayIndexForReward = 0;
    StopLoadReward();
}

void PlatformHelper::RewardLoadFail(const std::string&) {
    // Only raises the flag. A waiting run notices it on its next poll and then starts the delay;
    // nothing is requested from here.
    signFailForReward = true;
}

void PlatformHelper::InterLoadSuccess(const std::string&) {
    delayIndexForInter = 0;
    StopLoadInter();
}

void PlatformHelper::InterLoadFail(const std::string&) {
    signFailForInter = true;
}

void PlatformHelper::ImageLoadSuccess(const std::string&) {
    delayIndexForImageInter = 0;
    StopLoadImageInter();
}

void PlatformHelper::PlatformStartLoadReward(const std::string&) {
    StartLoadReward();
}
void PlatformHelper::PlatformStartLoadInter(const std::string&) {
    StartLoadInter();
}
void PlatformHelper::PlatformStartLoadImage(const std::string&) {
    StartLoadImageInter();
}
std::string PlatformHelper::PlatformGetPackageChannel(const std::string&) {
    return {};
}
void PlatformHelper::AttHasAuth(const std::string&) {
    engine::Log::Info("AttHasAuth");
}

void PlatformHelper::ExitGame(const std::string&) {
    GameSave::SaveGame();
    engine::Application::Quit();
}

// ---- load runs

void PlatformHelper::StartLoadReward() {
    // Stopping first keeps a single run per kind. Two runs would poll the same flag and advance
    // the same delay index, doubling the requests.
    StopLoadReward();
    // The name given here is the one StopLoadReward uses to find the task, so both must use the
    // same constant.
    StartTask(LoadRewardAdBySign(), std::string(kRewardTask));
}

void PlatformHelper::StartLoadInter() {
    StopLoadInter();
    // The flag and index are passed as addresses of static members, so they stay valid however
    // long the task is suspended.
    StartTask(LoadOnceRetryBySign(&AdSdkHelper::IsInterPlaying, &AdSdkHelper::LoadInterAd,
                                  &signFailForInter, &delayIndexForInter),
              std::string(kInterTask));
}

void PlatformHelper::StartLoadImageInter() {
    StopLoadImageInter();
    StartTask(LoadOnceRetryBySign(&AdSdkHelper::IsImageInterPlaying, &AdSdkHelper::LoadImageInterAd,
                                  &signFailForImageInter, &delayIndexForImageInter),
              std::string(kImageTask));
}

void PlatformHelper::StopLoadReward() {
    // A run stopped during its wait has not yet advanced the delay index, so the next run waits
    // the same time after a failure.
    StopTask(kRewardTask);
}
void PlatformHelper::StopLoadInter() {
    StopTask(kInterTask);
}
void PlatformHelper::StopLoadImageInter() {
    StopTask(kImageTask);
}

// Has no exit of its own: after the first request it repeats failure, wait and new request until
// the task is stopped, normally by RewardLoadSuccess.
engine::Task PlatformHelper::LoadRewardAdBySign() {
    engine::Log::Info(kRewardLoadLog);
    while (AdSdkHelper::isRewardedPlaying) co_await engine::NextFrame{};
    // Requested only once no rewarded video is playing; the same wait comes before each retry.
    AdSdkHelper::LoadRewardAd();
    LogWaitingForFailure();
    for (;;) {
        while (!signFailForReward) co_await engine::NextFrame{};
        engine::Log::Info("激励视频加载失败回调已到达");
        // Copied before the index moves on, so the log line below names the delay that was really
        // waited.
        const int32_t delay = delayList[delayIndexForReward];
        co_await engine::WaitSeconds{static_cast<float>(delay)};
        engine::Log::Info("延迟加载启动" + std::to_string(delay));
        // 5 is the last slot of delayList. Failures in a row wait 1, 2, 4, 8, 16 and 32 seconds,
        // and from then on min(5 + 1, 5) keeps the wait at 32. RewardDelayTime reads the list with
        // the same index, so the bound must follow the list's size.
        delayIndexForReward = std::min(delayIndexForReward + 1, 5);
        engine::Log::Info(kRewardLoadLog);
        while (AdSdkHelper::isRewardedPlaying) co_await engine::NextFrame{};
        // Cleared before the request, so a failure the host reports inside it is kept.
        signFailForReward = false;
        AdSdkHelper::LoadRewardAd();
        LogWaitingForFailure();
    }
}

// One body serves interstitials and image ads; the callers supply the playing test, the load call
// and the addresses of the flag and delay index. Unlike the reward run it does not loop.
engine::Task PlatformHelper::LoadOnceRetryBySign(bool (*playing)(), void (*load)(), bool* failed,
                                                 int32_t* delayIndex) {
    while (playing()) co_await engine::NextFrame{};
    load();
    while (!*failed) co_await engine::NextFrame{};
    // The index advances only after this wait. Starting from 0, a failed run waits 1 second and
    // leaves 1 behind, so the next run to fail waits 2 seconds unless a success has set the index
    // back to 0.
    co_await engine::WaitSeconds{static_cast<float>(delayList[*delayIndex])};
    *delayIndex = std::min(*delayIndex + 1, 5);
    while (playing()) co_await engine::NextFrame{};
    // Cleared before the request, so a failure the host reports inside it is kept.
    *failed = false;
    // The run ends with this request. If the flag is raised afterwards, it stays up until a later
    // run, which then passes its polling loop at once and goes straight from its first load to the
    // delay.
    load();
}

// ---- life

void PlatformHelper::Awake() {
    // Connected before the host check, so the game's own start and stop events work even when no
    // host is present.
    for (const LoadRunEvent& event : kLoadRunEvents) {
        EventCenter::AddListener(event.type, GetType(), CallBack<>(this, event.action));
    }
    if (!engine::Host::HasCurrent()) {
        engine::Log::Warning("PlatformHelper: no host is connected; host callbacks cannot arrive");
        return;
    }
    engine::Host& host = engine::Host::Current();
    for (const HostCallback& callback : kHostCallbacks) {
        // Each receiver is bound to this component, which is why OnDestroy has to unregister the
        // names before the component is gone.
        host.Register(std::string(callback.name), engine::Host::Receiver(this, callback.handler));
    }
}

void PlatformHelper::OnDestroy() {
    for (const LoadRunEvent& event : kLoadRunEvents) {
        // Built from the same event type, component type, object and method as in Awake, so that
        // it names the listener added there.
        EventCenter::RemoveListener(event.type, GetType(), CallBack<>(this, event.action));
    }
    // Tested again because the host connected at Awake may no longer be there; the event listeners
    // have been removed by this point either way.
    if (!engine::Host::HasCurrent()) return;
    engine::Host& host = engine::Host::Current();
    for (const HostCallback& callback : kHostCallbacks) host.Unregister(callback.name);
}
