// The settings pop-up: the sliders set the volumes (kept whole in the player record, played as
// fractions), the pause while it is open in battle and the time scale of 1 after every close,
// the leave-the-game call, and leaving a battle once, with the battle's pop-ups closed first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleDataManager.h"
#include "core/services/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIAutomation.h"
#include "game/screens/ResultWindowFixture.h"
#include "game/ui_framework/ProbeWindow.h"

namespace {

using ui_framework_test::ProbeDescriptor;
using ui_framework_test::ProbeWindow;
using ui_framework_test::ScopedWindow;
using W = WindowName;

// A pop-up of the battle, as the shop or the pick window is.
ProbeDescriptor BattlePopProbe() {
    ProbeDescriptor probe = ui_framework_test::UnmaskedPopProbe();
    // The battle scene marks this window as one of the battle's pop-ups, which is what the test of
    // leaving the battle relies on when it expects the window to be closed.
    probe.scene = ScenesType::BattleScene;
    return probe;
}

// The settings window is the one under test. The page, the bar and the shop around it are
// registered as probe windows, so that leaving a battle can open and close them without their real
// content.
class SettingPopupWinTest : public screens_test::ResultWindowFixture {
protected:
    SettingPopupWinTest() { NewPlayer(); }

    // Opens the window from the navigation bar (no data) or from the battle HUD (true).
    void Open(bool fromBattle) {
        if (fromBattle) {
            // The value true is the window's open data and tells it that a battle is behind it.
            // The other branch passes no data at all, rather than false.
            WindowManager::Instance().OpenWindow(W::SettingPopupWindow, true);
        } else {
            WindowManager::Instance().OpenWindow(W::SettingPopupWindow);
        }
        Step();
    }
    static engine::Slider& SliderOf(const char* name) {
        return *Part(W::SettingPopupWindow, std::string("Bg/") + name)
                    .GetComponent<engine::Slider>();
    }
    static engine::Slider& Music() { return SliderOf("MusicRow/Slider-music"); }
    static engine::Slider& Sound() { return SliderOf("SoundRow/Slider-sound"); }
    static engine::Transform& ReturnButton() {
        return Part(W::SettingPopupWindow, "Bg/Buttons/Btn_return");
    }
    // The audio manager's sources: the background music, then the interface effects.
    static std::vector<engine::AudioSource*> Sources() {
        return AudioManager::Instance().gameObject().GetComponents<engine::AudioSource>();
    }
    std::vector<int32_t> Volumes() {
        int32_t music = 0;
        int32_t sound = 0;
        player().GetVolumeInfo(music, sound);
        // Music comes first, then sound, the order the comparisons with a whole vector depend on.
        return {music, sound};
    }

    // Members are initialised in the order they are declared, so the log must stand before the
    // three windows whose factories receive it.
    std::shared_ptr<ProbeWindow::Log> probeLog = std::make_shared<ProbeWindow::Log>();
    ScopedWindow page{W::ToBattleWindow,
                      ProbeWindow::Factory(W::ToBattleWindow, ProbeDescriptor{}, probeLog)};
    ScopedWindow bar{W::StickWindow,
                     ProbeWindow::Factory(W::StickWindow, ProbeDescriptor{}, probeLog)};
    ScopedWindow shop{W::RogueChooseWindow,
                      ProbeWindow::Factory(W::RogueChooseWindow, BattlePopProbe(), probeLog)};
};

TEST_F(SettingPopupWinTest, TheSlidersShowTheSavedVolumesAndKeepWholeValues) {
    // The volumes are saved before the window opens, because the sliders take their positions from
    // the record then. Two different values would reveal sliders that are swapped.
    player().RefreshMusic(20);
    player().RefreshSound(70);
    Open(false);
    EXPECT_FLOAT_EQ(Music().value(), 20.0f);
    EXPECT_FLOAT_EQ(Sound().value(), 70.0f);
    struct Case {
        float value;
        int32_t kept;
    };
    // The record drops the fraction but the playback keeps it: 37.8 is saved as 37 and played at
    // 0.378, and 0.4 is saved as 0 yet still played at 0.004.
    for (const Case c : {Case{37.8f, 37}, Case{100.0f, 100}, Case{0.4f, 0}}) {
        SCOPED_TRACE(c.value);
        Sound().SetValue(c.value);
        Music().SetValue(c.value);
        EXPECT_EQ(Volumes(), (std::vector<int32_t>{c.kept, c.kept}));
        const std::vector<engine::AudioSource*> sources = Sources();
        // Both sources must exist before they are indexed: 0 is the music and 1 the effects.
        ASSERT_EQ(sources.size(), 2u);
        EXPECT_FLOAT_EQ(sources[0]->volume(), c.value / 100.0f);
        EXPECT_FLOAT_EQ(sources[1]->volume(), c.value / 100.0f);
    }
}

TEST_F(SettingPopupWinTest, OutOfBattleItNeitherPausesNorOffersTheReturnAndResumesOnClose) {
    Open(false);
    EXPECT_FALSE(ReturnButton().gameObject().activeSelf());
    EXPECT_TRUE(Shown(W::SettingPopupWindow, "Bg/Buttons/Btn_out"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The scale is moved away from 1 by hand, since opening out of battle leaves it at 1. Only a
    // close that really writes the scale can bring it back from 0.5.
    engine::Time::setTimeScale(0.5f);
    Tap(Part(W::SettingPopupWindow, "Bg/Btn_Close"));
    EXPECT_FALSE(OnScene(W::SettingPopupWindow));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SettingPopupWinTest, InBattleItPausesUntilClosedByAnyButton) {
    // Both buttons run in one test, so the second pass also shows that the window can be opened
    // again and pauses again after a close. No battle data stands here, and the return button must
    // still close the window.
    for (const char* button : {"Bg/Btn_Close", "Bg/Buttons/Btn_return"}) {
        SCOPED_TRACE(button);
        Open(true);
        EXPECT_TRUE(ReturnButton().gameObject().activeInHierarchy());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
        Tap(Part(W::SettingPopupWindow, button));
        EXPECT_FALSE(OnScene(W::SettingPopupWindow));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

TEST_F(SettingPopupWinTest, LeavingTheBattleTearsItDownOnceAndShowsTheChapterPage) {
    auto& battle = engine::GameObject::Create("ControlRoot").AddComponent<BattleDataManager>();
    // Recording starts as true so that the false expected below proves the leave has reached this
    // battle.
    battle.StartRecord = true;
    // Chapter, level and gold are noted before leaving, because giving up a battle must neither
    // advance the player nor pay anything.
    player_test::SavedField<int32_t>(player(), "curChap") = 2;
    player_test::SavedField<int32_t>(player(), "curLvl") = 6;
    const int32_t gold = player().GetBasicInfo().gold;
    // The battle pop-up is opened before the settings, so it is already standing when the player
    // leaves and has to be closed along with them.
    WindowManager::Instance().OpenWindow(W::RogueChooseWindow, 1);
    Open(true);
    // Both taps come before the next Step, as a quick double tap would. The first must land; the
    // result of the second is not checked, because the button may no longer accept it.
    ASSERT_TRUE(engine::UIAutomation::Tap(ReturnButton().gameObject()));
    engine::UIAutomation::Tap(ReturnButton().gameObject());
    Step();
    // A second teardown would add another entry, so comparing the whole vector checks both the
    // count and the flag. The single record below guards the same rule for the report.
    EXPECT_EQ(tearDowns, std::vector<bool>{true});
    EXPECT_FALSE(battle.StartRecord);
    EXPECT_FALSE(OnScene(W::SettingPopupWindow));
    EXPECT_FALSE(OnScene(W::RogueChooseWindow));
    EXPECT_TRUE(OnScene(W::ToBattleWindow));
    EXPECT_TRUE(OnScene(W::StickWindow));
    EXPECT_EQ(Records("Tuichu_Gk").size(), 1u);
    EXPECT_EQ(player().GetCurChap(), 2);
    EXPECT_EQ(player().GetCurLvl(), 6);
    EXPECT_EQ(player().GetBasicInfo().gold, gold);
}

TEST_F(SettingPopupWinTest, LeavingWithoutAStandingBattleCreatesNoBattleData) {
    Open(true);
    Tap(ReturnButton());
    EXPECT_EQ(tearDowns, std::vector<bool>{true});
    // TryGet looks for the battle data without making it, so null shows that leaving did not
    // create an object merely to stop it. The teardown is still announced once.
    EXPECT_EQ(BattleDataManager::TryGet(), nullptr);
}

TEST_F(SettingPopupWinTest, TheExitButtonAsksTheHostToLeaveTheGame) {
    Open(false);
    Tap(Part(W::SettingPopupWindow, "Bg/Buttons/Btn_out"));
    EXPECT_EQ(host.CountCalls("OppoExitGame"), 1);
}

}  // namespace
