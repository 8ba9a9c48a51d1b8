// ResultWindowFixture: the set-up the battle result windows' tests share: a new player on the
// game's configuration, the window framework, a scripted host for rewarded videos and
// interstitials, and recorders for the battle tear-downs and builds the windows broadcast.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "game/data/player/PlayerTest.h"
#include "game/screens/HostedWindowTest.h"
#include "game/screens/LaunchRecorder.h"
#include "game/screens/ShownTips.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "platform/CloudConfigManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowManager.h"

namespace screens_test {

// How a rewarded video asked for ends.
enum class VideoEnd { Granted, Failed, ClosedEarly, NotReady, Duplicated };

class ResultWindowFixture : public screens_test::HostedWindowTest {
protected:
    ResultWindowFixture() {
        launches.Listen();
        EventCenter::AddListener(GameEventType::BATTLE_SCENCE_DESTORY, Receiver(),
                                 CallBack<bool>(engine::CallbackToken{this, 0}, [this](bool whole) {
                                     tearDowns.push_back(whole);
                                 }));
        // Every interstitial moment on and ready, so each request shows as one play.
        CloudConfigManager::configData.dancijiange = -1;
        CloudConfigManager::configData.fuhuochaping_switch = true;
        CloudConfigManager::configData.zhangjiewancheng_switch = true;
        host.SetAnswer("IsInterReady", true);
    }

    static BaseWindow& Window(WindowName name) {
        return *WindowManager::Instance().GetWindow(name);
    }
    static bool OnScene(WindowName name) {
        return WindowManager::Instance().IsCertainWinOnScene(name);
    }
    static engine::Transform& Part(WindowName name, const std::string& path) {
        engine::Transform* root = Window(name).GetRoot();
        engine::Transform* part = root ? root->Find(path) : nullptr;
        if (!part) throw std::runtime_error("no " + path + " in the view");
        return *part;
    }
    static bool Shown(WindowName name, const std::string& path) {
        return Part(name, path).gameObject().activeInHierarchy();
    }
    static std::string TextOf(WindowName name, const std::string& path) {
        return Part(name, path).GetComponent<engine::Text>()->text();
    }
    void Tap(engine::Transform& target) {
        ASSERT_TRUE(engine::UIAutomation::Tap(target.gameObject())) << target.gameObject().name();
        Step();
    }
    // Taps `target` and lets the video it asks for end as `end` says.
    void WatchVideo(engine::Transform& target, VideoEnd end) {
        host.SetAnswer("IsRewardReady", end != VideoEnd::NotReady);
        Tap(target);
        if (end == VideoEnd::NotReady) return;
        host.Send("ShowRewardEvent");
        switch (end) {
            case VideoEnd::Granted:
                host.Send("RewardAdEndPlay");
                break;
            case VideoEnd::Failed:
                host.Send("RewardAdFailed");
                break;
            case VideoEnd::Duplicated:
                host.Send("RewardAdEndPlay");
                host.Send("RewardAdEndPlay");
                host.Send("CloseRewardEvent");
                break;
            default:
                break;
        }
        host.Send("CloseRewardEvent");
        Step(2);
    }
    int Interstitials() const { return host.CountCalls("PlayInterAd"); }
    // The texts of the floating tips on the tips station.
    // The analytics records of one event, as their parameter texts.
    std::vector<std::string> Records(const std::string& event) const {
        std::vector<std::string> found;
        for (const auto& line : Analytics()) {
            if (line["event"] == event) found.push_back(line["params"].dump());
        }
        return found;
    }

    LaunchRecorder launches;
    // The flag of every BATTLE_SCENCE_DESTORY heard.
    std::vector<bool> tearDowns;

private:
    static const engine::TypeInfo& Receiver() {
        return *engine::TypeRegistry::Find("BattleSceneControl");
    }
};

}  // namespace screens_test
