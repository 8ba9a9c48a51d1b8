// Fixture of the level-loop scenarios: the real game played level after level without a person,
// the pilot steering the squad through the joystick and the result windows answered by taps on
// their buttons, as a player would answer them.
#pragma once

#include <string>
#include <vector>

#include "LevelPilot.h"
#include "battle/flow/BattleDataManager.h"
#include "battle/flow/BattleObjectManager.h"
#include "battle/map/FinishArea.h"
#include "engine/core/World.h"
#include "scenario/WindowScenarioTest.h"
#include "ui/framework/UIUtil.h"
#include "ui/framework/WidgetLookup.h"

class LevelLoopScenarioTest : public WindowScenarioTest {
protected:
    // How a battle ended.
    // How a battle ended: at a result window, or torn down without one (a shop stop, which
    // builds the next level by itself), or not at all.
    enum class End { Result, Milestone, Defeat, TornDown, Stuck };

    ~LevelLoopScenarioTest() override { Quit(); }

    // The tap path of the object named `name` anywhere in the shown window `window`.
    static std::string Named(WindowName window, const std::string& name) {
        engine::Transform* view = View(window);
        engine::Transform* found = view ? WidgetLookup::FindNamed(*view, name) : nullptr;
        return found ? PathOf(*found) : "(no " + name + " in " + ToString(window) + ")";
    }

    // Launches the player's current level from the chapter page, declining the trial soldier.
    void Launch() {
        ASSERT_TRUE(Visible("ToBattleWindow")) << "not on the chapter page";
        Tap(PathIn(WindowName::ToBattleWindow, "LowerPart/Btn_toBattle"));
        Frames(30);
        if (Visible("FreeTrialWindow")) {
            Tap(PathIn(WindowName::FreeTrialWindow, "BgPanel/Buttons/Btn_GiveUp"));
        }
        WaitForBattle();
    }

    // Runs frames until a battle stands (the rebuild after a result comes 1.5 s later).
    void WaitForBattle() {
        for (int frame = 0; frame < 600 && !Battle(); ++frame) Frames(1);
        ASSERT_NE(Battle(), nullptr) << "no battle was built";
        Frames(120);  // the graph scans and the camera settles
    }
    static BattleDataManager* Battle() { return BattleDataManager::TryGet(); }
    static bool HelicopterLanded() {
        const FinishArea* zone = engine::World::Current().FindObjectOfType<FinishArea>();
        return zone && zone->transform().Find("Helicopter(Clone)");
    }

    // Plays the standing battle until it ends: the pilot steers towards the enemies and then into
    // the finish zone; the victory banner is closed by a tap on its mask on the way, shops are
    // left and picks of one of three answered.
    End PlayToEnd(int maxSeconds = 240) {
        constexpr int kPress = 20;
        for (int frame = 0; frame < maxSeconds * 60; frame += kPress) {
            if (Visible("SingleResultWindow")) return End::Result;
            if (Visible("FiveResultWindow")) return End::Milestone;
            if (Visible("FailedResultWindow")) return End::Defeat;
            if (!Battle()) return End::TornDown;
            if (Visible("VictoryWindow")) {
                Frames(60);  // the helicopter flies in behind the banner
                victories_.push_back(HelicopterLanded());
                Tap(Named(WindowName::VictoryWindow, "Mask-Pop(Clone)"));
                continue;
            }
            if (Visible("ReforceShowWindow")) {
                CloseReinforcementShow();
                continue;
            }
            if (Visible("RogueChooseWindow")) {
                AnswerRogueWindow();
                continue;
            }
            if (Visible("VeryCleanWindow")) {
                TakeAllOnOffer();
                Frames(10);
                continue;
            }
            LevelPilot::Steer(kPress - 1);
            Frames(kPress);
        }
        return End::Stuck;
    }
    // One entry per victory banner seen: whether the helicopter stood in the finish zone.
    std::vector<bool> victories_;

    // Walks the squad into the nearest enemies until the defeat shows; false if it never does.
    bool Charge(int maxSeconds = 60) {
        for (int frame = 0; frame < maxSeconds * 60; frame += 20) {
            if (Visible("FailedResultWindow")) return true;
            if (Visible("ReforceShowWindow")) CloseReinforcementShow();
            engine::Vector3 enemy;
            if (LevelPilot::CurrentGoal(&enemy) == LevelPilot::Goal::Enemy) {
                LevelPilot::PressTowards(enemy, 19);
            }
            Frames(20);
        }
        return Visible("FailedResultWindow");
    }

    // Takes everything the take-all shop of a shop stop offers, when it shows.
    void TakeAllOnOffer() {
        if (Visible("VeryCleanWindow")) Tap(Named(WindowName::VeryCleanWindow, "Btn-BuyAll"));
    }

    // Steps through the reinforcement show and closes it once its close button is out.
    void CloseReinforcementShow() {
        const engine::Transform* close = View(WindowName::ReforceShowWindow)->Find("Btn_Close");
        const bool out = close && close->gameObject().activeInHierarchy();
        Tap(out ? PathOf(*close) : Named(WindowName::ReforceShowWindow, "Bg"));
        Frames(10);
    }

    // Leaves an in-battle shop; in a pick of one of three, takes the first card once the shuffle
    // lets it, and leaves once the close button is out. Scenarios of the shops and picks answer
    // them their own way.
    virtual void AnswerRogueWindow() {
        const engine::Transform* view = View(WindowName::RogueChooseWindow);
        const engine::Transform* close = view->Find("MainPanel/Btn-Close");
        if (close && close->gameObject().activeInHierarchy()) {
            Tap(PathOf(*close));
        } else if (const engine::Transform* cards = view->Find("MainPanel/PanelPart/SelectRwd");
                   cards && cards->childCount() > 0 && !UIUtil::UIUtilRestore::GetOverAllImage()) {
            Tap(PathOf(*cards->GetChild(0)->Find("Bg")));
        }
        Frames(10);
    }

    // Takes the plain gold of the level result and closes the reward that shows it; the next
    // level is then built.
    void TakePlainReward() {
        Tap(Named(WindowName::SingleResultWindow, "Btn_Normal"));
        Frames(2);
        ASSERT_TRUE(Visible("CommonRewardWindow"));
        Tap(Named(WindowName::CommonRewardWindow, "Btn_Close"));
        Frames(30);
    }
};
