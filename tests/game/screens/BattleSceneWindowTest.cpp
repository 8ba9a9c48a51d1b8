// The battle overlay: one bar per unit chosen by side, the bar's colours, rank badge,
// visibility and place, bars that leave with their unit, and the pop-up queue: one every half
// second of game time, each rising and leaving by itself, and a queue that ends with its view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/control/BloodShowItem.h"
#include "battle/control/BuffShowItem.h"
#include "core/services/GameTools.h"
#include "core/services/NamedBroadcast.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/OverlayFixture.h"
#include "ui/framework/WindowManager.h"
#include "ui/screens/BattleSceneWindow.h"

namespace {

using battle_test::OverlayFixture;
using W = WindowName;

// Drives the battle overlay from outside and judges it by what its view contains. Units come from
// the base fixture, broadcasts addressed to "BattleSceneWindow" announce bars and pop-ups, and the
// Step calls advance the game. The helpers then look up bars and pop-ups by object name among the
// view's children. The window has to be open before a broadcast is sent or the view is read, so
// the fixture's constructor opens it.
const engine::Color kEnemyBar(0.05f, 0.86f, 1.0f, 1.0f);
const engine::Color kSquadBar(0.19f, 0.89f, 0.0f, 1.0f);

class BattleSceneWindowTest : public OverlayFixture {
protected:
    // Runs after the base fixture is built and before the test body, so a test's first
    // announcement already finds an open window.
    BattleSceneWindowTest() { Open(); }

    static void Open() { WindowManager::Instance().OpenWindow(W::BattleSceneWindow); }
    static void Close() { WindowManager::Instance().CloseWindow(W::BattleSceneWindow, false); }
    // Looks the root up afresh on each call, so after Close and Open the helpers read the new view
    // and not the old one. The result of GetWindow is used unchecked, so the window must be open.
    static engine::Transform* View() {
        return WindowManager::Instance().GetWindow(W::BattleSceneWindow)->GetRoot();
    }
    // The live children of the view of that name, in sibling order.
    static std::vector<engine::Transform*> Children(const std::string& name) {
        std::vector<engine::Transform*> found;
        for (engine::Transform* child : View()->children()) {
            // Objects already marked for destruction are left out, so a count drops as soon as a
            // bar is removed, even when the test takes no step in between.
            if (child->gameObject().name() == name && !child->gameObject().isDestroying()) {
                found.push_back(child);
            }
        }
        return found;
    }
    // Sibling order makes the index the order of showing: the first entry is the oldest pop-up and
    // the last one the newest.
    static std::vector<engine::Transform*> Popups() { return Children("StateEffect(Clone)"); }
    static std::string PopupText(engine::Transform& popup) {
        return popup.Find("content/Text")->GetComponent<engine::Text>()->text();
    }
    // An enemy with a bar announced at full health, as the first hit does.
    IndividualAttribute& EnemyWithBar() {
        IndividualAttribute& enemy = Unit(2001, BattleArray::Red, {1, 0, 2});
        // Announces the unit directly instead of striking it, so its health stays full and a test
        // can watch the bar before any damage.
        NamedBroadcast::To({"BattleSceneWindow"}, GameEventType::ADD_BATTLE_BLOOD,
                           &enemy.transform());
        return enemy;
    }
    static void Popup(PropsType type, const std::string& text) {
        NamedBroadcast::To({"BattleSceneWindow"}, GameEventType::ADD_BUFF_SELECT_EFFECT, type,
                           text);
    }
    // The path starts at the bar itself, so one helper serves the fill and the background of both
    // kinds of bar.
    static engine::Color ColorOf(engine::Transform& bar, const char* path) {
        return bar.Find(path)->GetComponent<engine::Image>()->color();
    }
};

TEST_F(BattleSceneWindowTest, EachUnitGetsOneBarChosenBySideAndLosesItWhenItDies) {
    AddSquadHealth();
    EXPECT_EQ(Children("Blood_Player(Clone)").size(), 1u);

    IndividualAttribute& enemy = Unit(2001, BattleArray::Red);
    // Creating an enemy is not enough to give it a bar; that takes the announcement.
    EXPECT_TRUE(Children("Blood(Clone)").empty());
    enemy.CatchHPChange(nullptr, -1, false);  // the first hit at full health announces it
    ASSERT_EQ(Children("Blood(Clone)").size(), 1u);
    // The same unit announced again must keep its one bar, since more than one source may announce
    // it: here the hit did so first and the broadcast repeats it.
    NamedBroadcast::To({"BattleSceneWindow"}, GameEventType::ADD_BATTLE_BLOOD, &enemy.transform());
    EXPECT_EQ(Children("Blood(Clone)").size(), 1u);

    // A withdrawal for a unit without a bar changes nothing.
    engine::GameObject& stranger = engine::GameObject::Create("Stranger");
    NamedBroadcast::To({"BattleSceneWindow"}, GameEventType::REMOVE_BATTLE_BLOOD,
                       &stranger.transform());
    EXPECT_EQ(Children("Blood(Clone)").size(), 1u);

    enemy.DestorySelf();
    // Checked without a step, so the bar must go within the call that kills the unit. The squad's
    // bar staying shows that only the dead unit's bar is withdrawn.
    EXPECT_TRUE(Children("Blood(Clone)").empty());
    EXPECT_EQ(Children("Blood_Player(Clone)").size(), 1u);
}

TEST_F(BattleSceneWindowTest, BarsShowHealthBySideAndAnEnemyBarOnlyOnceHurt) {
    AddSquadHealth();
    IndividualAttribute& enemy = EnemyWithBar();
    engine::Transform& enemyBar = *Children("Blood(Clone)").at(0);
    engine::Transform& squadBar = *Children("Blood_Player(Clone)").at(0);
    EXPECT_EQ(ColorOf(enemyBar, "Slider/Fill Area/Fill"), kEnemyBar);
    EXPECT_EQ(ColorOf(enemyBar, "Slider/Bg"), kEnemyBar);
    EXPECT_EQ(ColorOf(squadBar, "Slider/Fill Area/Fill"), kSquadBar);
    EXPECT_EQ(ColorOf(squadBar, "Slider/Bg"), kSquadBar);

    const auto shown = [](engine::Transform& bar, const char* path) {
        return bar.Find(path)->gameObject().activeSelf();
    };
    const auto number = [](engine::Transform& bar) {
        return bar.Find("Slider/Bg/Level")->GetComponent<engine::Text>()->text();
    };
    Step();
    // The enemy has a bar but has lost nothing yet, so the slider inside it stays hidden while the
    // squad's shows at full health.
    EXPECT_FALSE(shown(enemyBar, "Slider"));
    EXPECT_TRUE(shown(squadBar, "Slider"));
    EXPECT_EQ(number(squadBar),
              std::to_string(static_cast<int>(std::ceil(player().GetCurBattleHp()))));

    // Takes a thousandth of the maximum, so the slider should read 1 - 0.001 = 0.999. The
    // tolerance of 0.0001 is fine enough to tell that from a full bar.
    enemy.CatchHPChange(nullptr, -enemy.MaxHp() * 0.001f, false);
    Step();
    EXPECT_TRUE(shown(enemyBar, "Slider"));
    // An enemy's bar never gains a number here, even once its slider is visible.
    EXPECT_FALSE(shown(enemyBar, "Slider/Bg/Level"));
    EXPECT_NEAR(enemyBar.Find("Slider")->GetComponent<engine::Slider>()->value(), 0.999f, 1e-4f);

    // A heal to a fraction shows the next whole number up; an empty pool hides the squad's bar.
    player().RefreshBattleHp(-player().GetCurBattleHp() + 10.25f, false);
    Step();
    // The pool now holds 10.25, which rounds up to 11; truncating or rounding to nearest would
    // both give 10.
    EXPECT_EQ(number(squadBar), "11");
    // Set before the pool is drained, so health reaches its end with the battle already marked as
    // over.
    data().IsGameOver = true;
    player().RefreshBattleHp(-100000, false);
    Step();
    EXPECT_FALSE(shown(squadBar, "Slider"));
}

TEST_F(BattleSceneWindowTest, TheSquadBarShowsTheRankBadgeOfTheRankPerkLevel) {
    // Three upgrades of perk 4 bring it to level 3, which the sprite's ending "_03" reflects. They
    // come before the bar is made, so the badge must be right from the start.
    for (int i = 0; i < 3; ++i) player().RefreshPerkList(4);
    AddSquadHealth();
    engine::Transform& squadBar = *Children("Blood_Player(Clone)").at(0);
    const auto& badge = squadBar.Find("Slider/Rank")->GetComponent<engine::Image>()->sprite();
    // Stops the test here if no sprite was set, because the next line dereferences it.
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->name, "BuffIcon04_03");
}

TEST_F(BattleSceneWindowTest, ABarFollowsItsUnitAndLeavesWhenTheUnitVanishes) {
    IndividualAttribute& enemy = EnemyWithBar();
    // The cast is to a reference, so a bar without a RectTransform throws instead of yielding a
    // null pointer.
    auto& bar = dynamic_cast<engine::RectTransform&>(*Children("Blood(Clone)").at(0));
    Step();
    const engine::Vector2 before = bar.anchoredPosition();
    enemy.transform().SetPosition({-3, 0, 6});
    Step();
    EXPECT_EQ(bar.anchoredPosition(), GameTools::WorldPosToCanvasPos(enemy.transform(), true));
    // Guards the check above: if the move did not change the canvas position, a bar that never
    // followed would pass as well.
    EXPECT_NE(bar.anchoredPosition(), before);

    // Gone without withdrawing its bar (a tear-down, a weapon change).
    engine::Object::Destroy(&enemy.gameObject());
    Step(2);
    EXPECT_TRUE(Children("Blood(Clone)").empty());
    // A bar that kept using its destroyed unit could still disappear in time, so the log must be
    // free of errors too.
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
}

TEST_F(BattleSceneWindowTest, PopupsShowInTurnEveryHalfSecondOfGameTime) {
    Popup(PropsType::Damage, "+20%");
    Popup(PropsType::MoveSpeed, "+10%");
    Popup(PropsType::Shield, "+1");
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(PopupText(*Popups()[0]), "+20%");
    // Stops just short of the half second, so the second pop-up must still be waiting.
    StepSeconds(0.45f);
    EXPECT_EQ(Popups().size(), 1u);
    // Brings game time to 0.45 + 0.1 = 0.55 s, past the second showing at 0.5 s.
    StepSeconds(0.1f);
    ASSERT_EQ(Popups().size(), 2u);
    EXPECT_EQ(PopupText(*Popups()[1]), "+10%");

    // While the game stands still the queue waits.
    engine::Time::setTimeScale(0.0f);
    // Two seconds of stepping would be enough for the third pop-up to show and the first to
    // expire; the count staying at 2 rules out both.
    StepSeconds(2.0f);
    EXPECT_EQ(Popups().size(), 2u);
    engine::Time::setTimeScale(1.0f);
    // Game time resumes from 0.55 s and reaches 1.05 s, past the third showing at 1.0 s. The first
    // lives until 1.5 s, so all three are present.
    StepSeconds(0.5f);
    ASSERT_EQ(Popups().size(), 3u);
    EXPECT_EQ(PopupText(*Popups()[2]), "+1");

    // Each lives 1.5 s from its showing; a pop-up arriving at an empty queue shows at once.
    StepSeconds(1.6f);
    // Game time is now about 2.65 s, and the last pop-up, shown at about 1.0 s, ended at about 2.5
    // s.
    EXPECT_TRUE(Popups().empty());
    Popup(PropsType::MaxHP, "+50");
    EXPECT_EQ(Popups().size(), 1u);
}

TEST_F(BattleSceneWindowTest, APopupRisesOverTheSquadWithTheIconAndColourOfItsKind) {
    struct Case {
        PropsType type;
        std::string text;
        bool iconShown;
        std::string sprite;  // empty: not checked
        engine::Color color;
    };
    const engine::Color templateColor(1.0f, 225.0f / 255.0f, 77.0f / 255.0f, 1.0f);
    // For RecoverHP the sign of the text picks the colour, red for a loss and green for a gain,
    // and the icon is hidden. The other kinds keep the template's colour and show their own icon.
    const Case cases[] = {
        {PropsType::RecoverHP, "-5", false, "", {1, 0, 0, 1}},
        {PropsType::RecoverHP, "+5", false, "", {0, 1, 0, 1}},
        {PropsType::Damage, "+20%", true, "BuffIcon02", templateColor},
        {PropsType::Diamond, "+1", true, "BuffIcon11", templateColor},
        {PropsType::Coin, "+1", true, "BuffIcon06", templateColor},
    };
    AddSquadHealth();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Popup(c.type, c.text);
        // Each case ends with no pop-up left, so this one shows at once and can be read without a
        // step.
        engine::Transform& popup = *Popups().back();
        const engine::Transform& icon = *popup.Find("content/Icon");
        EXPECT_EQ(icon.gameObject().activeSelf(), c.iconShown);
        if (!c.sprite.empty()) {
            EXPECT_EQ(icon.GetComponent<engine::Image>()->sprite()->name, c.sprite);
        }
        EXPECT_EQ(popup.Find("content/Text")->GetComponent<engine::Text>()->color(), c.color);

        const engine::Vector2 start =
            GameTools::WorldPosToCanvasPos(*objects().ControlPoint(), false);
        // Compared before time moves, so this is the starting place, directly over the squad's
        // control point.
        EXPECT_EQ(dynamic_cast<engine::RectTransform&>(popup).anchoredPosition(), start);
        StepSeconds(1.0f);
        EXPECT_FLOAT_EQ(popup.localPosition().y - start.y, BuffShowItem::kRiseHeight);
        // Makes 1.6 s in all, past the 1.5 s life, and clears the view for the next case.
        StepSeconds(0.6f);
        EXPECT_TRUE(Popups().empty());
    }
}

TEST_F(BattleSceneWindowTest, AQueueLeftAtCloseNeverReachesTheNextView) {
    // The first shows at once, leaving two in the queue when the window closes.
    for (const char* text : {"+1", "+2", "+3"}) Popup(PropsType::Damage, text);
    // Leaves the old timer halfway: if it survived the reopening, it would fire about 0.25 s
    // later, inside the 0.4 s wait below.
    StepSeconds(0.25f);
    Close();
    Step();
    Open();
    Popup(PropsType::MoveSpeed, "+4");
    ASSERT_EQ(Popups().size(), 1u);
    Popup(PropsType::MoveSpeed, "+5");
    // Only the new view's own timer runs: the second shows half a second after the first.
    StepSeconds(0.4f);
    EXPECT_EQ(Popups().size(), 1u);
    StepSeconds(0.15f);
    ASSERT_EQ(Popups().size(), 2u);
    EXPECT_EQ(PopupText(*Popups()[1]), "+5");
    // Lets the remaining time of the old pop-ups pass as well, so anything still acting on the
    // closed view would have logged an error by now.
    StepSeconds(1.0f);
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
}

}  // namespace
