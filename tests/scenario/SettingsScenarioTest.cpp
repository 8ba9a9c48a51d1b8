// The settings and the bonus keypad in the real game, as a player uses them: volumes set on the
// sliders play at once and outlast a restart; the settings opened in a battle stand its time
// still and leave it for the chapter page with nothing of the battle left; each bonus code
// starts its special battle once, which does not move the player's level; a wrong code starts
// nothing; and a code written in the settings file replaces the built-in one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/flow/BattleMain.h"
#include "battle/units/IndividualAttribute.h"
#include "core/data/L.h"
#include "core/services/AudioManager.h"
#include "engine/app/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/ShownTips.h"
#include "scenario/LevelLoopScenarioTest.h"
#include "ui/framework/UIRoot.h"
#include "ui/screens/BonusWindow.h"

namespace {

using W = WindowName;
constexpr uint32_t kSeed = 20270211;

class SettingsScenarioTest : public LevelLoopScenarioTest {
protected:
    ~SettingsScenarioTest() override {
        std::filesystem::remove(dataDir() / engine::Settings::kFileName);
        engine::Settings::Reload();
    }

    static engine::Slider& SliderIn(const std::string& row, const std::string& name) {
        return *View(W::SettingPopupWindow)
                    ->Find("Bg/" + row + "/" + name)
                    ->GetComponent<engine::Slider>();
    }
    static engine::Slider& Music() { return SliderIn("MusicRow", "Slider-music"); }
    static engine::Slider& Sound() { return SliderIn("SoundRow", "Slider-sound"); }
    // Drags a slider's handle sideways by `dx` screen pixels, as a finger would.
    void DragHandle(const std::string& row, const std::string& name, float dx) {
        const std::string handle =
            PathIn(W::SettingPopupWindow, "Bg/" + row + "/" + name + "/Handle Slide Area/Handle");
        const std::optional<std::string> error = ScriptCommands::DragPath(handle, {dx, 0}, 6);
        ASSERT_FALSE(error) << *error;
        Frames(10);
    }
    static std::vector<int32_t> SavedVolumes() {
        int32_t music = 0;
        int32_t sound = 0;
        Player().GetVolumeInfo(music, sound);
        return {music, sound};
    }
    // The source the interface sounds play on.
    static engine::AudioSource& EffectSource() {
        return *AudioManager::Instance().gameObject().GetComponents<engine::AudioSource>().at(1);
    }
    void OpenSettingsInBattle() {
        Tap(PathIn(W::BattleMainWindow, "Btn_Setting"));
        Frames(2);
        ASSERT_TRUE(Visible("SettingPopupWindow"));
    }
    void LeaveBattle() {
        OpenSettingsInBattle();
        Tap(PathIn(W::SettingPopupWindow, "Bg/Buttons/Btn_return"));
        Frames(30);
    }
    static int BattlesStanding() {
        int count = 0;
        for (const engine::GameObject* root : engine::World::Current().roots()) {
            count += root->name() == "BaseMap(Clone)" && !root->isDestroying();
        }
        return count;
    }

    void OpenKeypad() {
        ASSERT_TRUE(Visible("ToBattleWindow"));
        Tap(PathIn(W::ToBattleWindow, "LowerPart/Btn_Bonus"));
        Frames(20);
        ASSERT_TRUE(Visible("BonusWindow"));
    }
    // Taps the digit keys of `digits`, then the gift button `gifts` times in a row.
    void Enter(const std::string& digits, int gifts = 1) {
        for (const char digit : digits) {
            Tap(PathIn(W::BonusWindow, std::string("Bg/Input/Key") + digit));
        }
        for (int i = 0; i < gifts; ++i) Tap(PathIn(W::BonusWindow, "Bg/GetGift"));
    }
    // Expects the special battle of chapter 2, `level`, to stand, built once.
    void ExpectSpecialBattle(int32_t level) {
        WaitForBattle();
        ASSERT_NE(Battle(), nullptr);
        EXPECT_EQ(Battle()->CurrentChap, BonusWindow::kBonusChapter);
        EXPECT_EQ(Battle()->CurrentLevel, level);
        EXPECT_TRUE(Battle()->IsSpecialEneter);
        EXPECT_EQ(BattlesStanding(), 1);
        EXPECT_EQ(CountLog(engine::LogLevel::Error, "a battle is already running"), 0);
    }
};

TEST_F(SettingsScenarioTest, VolumesSetOnTheSlidersPlayAtOnceAndOutlastARestart) {
    Boot();
    Tap(PathIn(W::StickWindow, "Top/Btn-Setting"));
    Frames(2);
    ASSERT_TRUE(Visible("SettingPopupWindow"));
    const std::vector<int32_t> before = SavedVolumes();
    DragHandle("MusicRow", "Slider-music", -90.0f);
    DragHandle("SoundRow", "Slider-sound", -40.0f);
    const std::vector<int32_t> set{static_cast<int32_t>(Music().value()),
                                   static_cast<int32_t>(Sound().value())};
    EXPECT_NE(set[0], before[0]);
    EXPECT_NE(set[1], before[1]);
    EXPECT_EQ(SavedVolumes(), set);
    Tap(PathIn(W::SettingPopupWindow, "Bg/Btn_Close"));
    EXPECT_TRUE(EffectSource().isPlaying()) << "the click";
    EXPECT_FLOAT_EQ(EffectSource().volume(), static_cast<float>(set[1]) / 100.0f);

    Frames(190);  // past the next autosave
    Quit();
    Boot();
    EXPECT_EQ(SavedVolumes(), set);
    Tap(PathIn(W::StickWindow, "Top/Btn-Setting"));
    Frames(2);
    EXPECT_FLOAT_EQ(Music().value(), static_cast<float>(set[0]));
    EXPECT_FLOAT_EQ(Sound().value(), static_cast<float>(set[1]));
    Tap(PathIn(W::SettingPopupWindow, "Bg/Btn_Close"));
    EXPECT_FLOAT_EQ(EffectSource().volume(), static_cast<float>(set[1]) / 100.0f);
}

TEST_F(SettingsScenarioTest, TheSettingsStandTheBattleStillAndLeaveItForTheChapterPage) {
    Boot();
    engine::Random::SetSeed(kSeed);
    const int32_t chapter = Player().GetCurChap();
    const int32_t level = Player().GetCurLvl();
    const int32_t gold = Player().GetBasicInfo().gold;
    Launch();
    LevelPilot::Steer(29);
    Frames(30);
    OpenSettingsInBattle();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    const float time = engine::Time::time();
    const engine::Vector3 squad = Battle()->GetCenterPoint();
    Frames(120);
    EXPECT_EQ(engine::Time::time(), time);
    EXPECT_EQ(Battle()->GetCenterPoint(), squad);

    Tap(PathIn(W::SettingPopupWindow, "Bg/Buttons/Btn_return"));
    Frames(150);  // past the delay of a rebuild, which must not come
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Visible("ToBattleWindow"));
    EXPECT_TRUE(Visible("StickWindow"));
    EXPECT_FALSE(Visible("SettingPopupWindow"));
    EXPECT_FALSE(Visible("BattleMainWindow"));
    EXPECT_EQ(BattlesStanding(), 0);
    EXPECT_EQ(BattleDataManager::TryGet(), nullptr);
    EXPECT_EQ(BattleObjectManager::TryGet(), nullptr);
    EXPECT_EQ(engine::World::Current().FindObjectOfType<BattleMain>(), nullptr);
    EXPECT_EQ(engine::World::Current().FindObjectOfType<IndividualAttribute>(), nullptr);
    EXPECT_EQ(Player().GetCurChap(), chapter);
    EXPECT_EQ(Player().GetCurLvl(), level);
    EXPECT_EQ(Player().GetBasicInfo().gold, gold);
}

TEST_F(SettingsScenarioTest, EachCodeStartsItsSpecialBattleOnceWithoutMovingThePlayersLevel) {
    Boot();
    engine::Random::SetSeed(kSeed);
    const int32_t chapter = Player().GetCurChap();
    const int32_t level = Player().GetCurLvl();

    OpenKeypad();
    Enter("12345");
    EXPECT_EQ(ShownTips(), std::vector<std::string>{L::G(BonusWindow::kWrongCodeTipId)});
    Frames(120);
    EXPECT_EQ(Battle(), nullptr);
    EXPECT_TRUE(Visible("BonusWindow"));
    Tap(PathIn(W::BonusWindow, "Bg/Input/Reset"));

    // The first code's battle is played to its end: the chapter page follows, the level stays.
    Enter("31407", 2);
    ExpectSpecialBattle(4);
    ASSERT_EQ(PlayToEnd(), End::TornDown);
    EXPECT_EQ(victories_.size(), 1u) << "won, past the victory banner";
    Frames(150);
    EXPECT_TRUE(Visible("ToBattleWindow"));
    EXPECT_EQ(Battle(), nullptr);
    EXPECT_EQ(Player().GetCurChap(), chapter);
    EXPECT_EQ(Player().GetCurLvl(), level);

    for (const auto& [code, codeLevel] : {std::pair{"72913", 9}, std::pair{"40826", 14}}) {
        SCOPED_TRACE(code);
        OpenKeypad();
        Enter(code, 2);
        ExpectSpecialBattle(codeLevel);
        LeaveBattle();
        EXPECT_EQ(Battle(), nullptr);
        EXPECT_EQ(Player().GetCurLvl(), level);
    }
}

TEST_F(SettingsScenarioTest, ACodeInTheSettingsFileReplacesItsDefault) {
    std::ofstream(dataDir() / engine::Settings::kFileName)
        << nlohmann::json{{"bonusCode2", "55555"}}.dump();
    engine::Settings::Reload();
    Boot();
    OpenKeypad();
    Enter("72913");
    EXPECT_EQ(ShownTips(), std::vector<std::string>{L::G(BonusWindow::kWrongCodeTipId)});
    Tap(PathIn(W::BonusWindow, "Bg/Input/Reset"));
    Enter("55555");
    ExpectSpecialBattle(9);
}

}  // namespace
