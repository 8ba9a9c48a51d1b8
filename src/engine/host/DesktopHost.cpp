/*
 * Dispatches the game's calls by name over three ad slots and answers through Send, so a reply
 * waits in the host's queue instead of running inside the call. A slot is idle until Load sets its
 * end time, ready once Step sees that time pass, and idle again when Play shows it. One overlay
 * serves all three slots, so an ad on screen makes IsReady false for each of them.
 */
#include "engine/host/DesktopHost.h"

#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
void NotOffered(std::string_view method) {
    Log::Warning("DesktopHost: no host method \"" + std::string(method) + "\"");
}
}  // namespace

void DesktopHost::Call(std::string_view method) {
    if (method == "loadAdWithCallback") {
        for (const AdSlot* slot : {&reward_, &inter_, &image_}) Send(slot->startRun);
    } else if (method == "LoadRewardAd") {
        Load(reward_);
    } else if (method == "LoadInterAd") {
        Load(inter_);
    } else if (method == "LoadImageAd") {
        Load(image_);
    } else if (method == "PlayRewardAd") {
        const bool shown = Play(reward_, kRewardSeconds, [this](bool finished) {
            Send(finished ? "RewardAdEndPlay" : "CloseRewardEvent");
            Send(reward_.startRun);
        });
        // Depends on Play's result: a refused play leaves a warning in the log and no event, so
        // the game never hears of a video that did not appear.
        if (shown) Send("ShowRewardEvent");
    } else if (method == "PlayInterAd") {
        Play(inter_, kInterSeconds, [this](bool) {
            Send("CloseInterEvent");
            Send(inter_.startRun);
        });
    } else if (method == "PlayImageAd") {
        Play(image_, kInterSeconds, [this](bool) { Send(image_.startRun); });
    } else if (method == "ShowBannerAd") {
        overlay_.SetBanner(true);
    } else if (method == "HideBannerAd") {
        overlay_.SetBanner(false);
    } else if (method == "OppoExitGame") {
        Send("ExitGame");
    } else {
        NotOffered(method);
    }
}

bool DesktopHost::CallBool(std::string_view method) {
    if (method == "IsRewardReady") return IsReady(reward_);
    if (method == "IsInterReady") return IsReady(inter_);
    if (method == "IsImageReady") return IsReady(image_);
    NotOffered(method);
    return false;
}

void DesktopHost::Call(std::string_view method, std::string_view /*text*/) {
    NotOffered(method);
}

void DesktopHost::Step() {
    const double now = Time::realtimeSinceStartup();
    for (AdSlot* slot : {&reward_, &inter_, &image_}) {
        // A negative end time means no load is running. A load asked for at 10.0 s ends at 11.0 s,
        // and the first step at or after that reports it, once, because the time is reset here.
        if (slot->loadEndsAt < 0.0 || now < slot->loadEndsAt) continue;
        slot->loadEndsAt = -1.0;
        slot->ready = true;
        Send(slot->loaded);
    }
    overlay_.Step();
}

void DesktopHost::Load(AdSlot& slot) {
    // A slot that is already loaded reports success again; one still loading keeps its end time,
    // so repeated calls neither delay the load nor add callbacks.
    if (slot.ready) {
        Send(slot.loaded);
    } else if (slot.loadEndsAt < 0.0) {
        slot.loadEndsAt = Time::realtimeSinceStartup() + kLoadSeconds;
    }
}

bool DesktopHost::Play(AdSlot& slot, float seconds, DesktopAdOverlay::CloseHandler onClose) {
    if (!IsReady(slot)) {
        Log::Warning(std::string("DesktopHost: no ") + slot.title + " is ready to play");
        return false;
    }
    // Showing an ad uses it up: the slot needs another Load before it can play again, however the
    // ad was closed.
    slot.ready = false;
    overlay_.Show(slot.title, seconds, std::move(onClose));
    return true;
}

}  // namespace engine
