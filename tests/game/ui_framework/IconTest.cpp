// Icon cards: what a soldier card shows in each state of its soldier (unlocked, affordable, at
// the maximum level, locked, trial, the details window's locked view, compact with and without
// squad), its red dot and lucky window, bad data, buff and item cards, taps, and the card's life
// (listeners and tasks go with a close, whether the card is shown or not).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/GlobalConfig.h"
#include "core/data/L.h"
#include "core/data/PlayerCtr.h"
#include "core/data/SoldierCtr.h"
#include "core/services/CallBack.h"
#include "core/services/CoroutineManager.h"
#include "core/services/EventCenter.h"
#include "engine/app/Application.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/player/PlayerTest.h"
#include "game/ui_framework/ProbeWindow.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "ui/framework/BuffIcon.h"
#include "ui/framework/ItemIcon.h"
#include "ui/framework/SoldierIcon.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowManager.h"

namespace ui_framework_test {
namespace {

using engine::LogLevel;

constexpr int32_t kBasic = 1001;    // unlocked from the start, chips 6001
constexpr int32_t kChapter = 1004;  // unlocked by a chapter and level (2, 10)
constexpr int32_t kTrial = 1010;    // unlocked by watching 4 videos

// Starts the UI framework on the test resources and makes one new player, which all steps of a
// test then share.
class IconTest : public player_test::PlayerTest {
protected:
    IconTest() {
        engine::Application::SetPaths(dataDir(), dataDir() / "StreamingAssets", TestResources());
        StartFramework();
        NewPlayer();
    }

    // Looks the model up on each call, so a test gets the current one after the soldier list has
    // been initialised again.
    static std::shared_ptr<SoldierModel> Soldier(int32_t id) {
        return SoldierCtr::Instance().GetSoldierModelById(id);
    }
    static engine::Transform* Parent() { return UIRoot::workStation.get(); }

    // The object of that name in the card, inactive ones included.
    static engine::GameObject* Part(const BaseIcon& icon, const std::string& name) {
        engine::GameObject* found = nullptr;
        icon.GetTransform()->gameObject().VisitTree(true, [&](engine::GameObject& object) {
            if (object.name() == name) found = &object;
            // The result turns true at the first match, which ends the walk. Without a match the
            // caller gets null.
            return found != nullptr;
        });
        return found;
    }
    static bool Shown(const BaseIcon& icon, const std::string& name) {
        engine::GameObject* part = Part(icon, name);
        // Takes the parents into account: a part that is switched on below a hidden parent is not
        // shown. A part that does not exist also counts as not shown.
        return part && part->activeInHierarchy();
    }
    static std::string TextOf(const BaseIcon& icon, const std::string& name) {
        // The part must exist and carry a Text, since neither is checked here.
        return Part(icon, name)->GetComponent<engine::Text>()->text();
    }
    static bool DotShown(const BaseIcon& icon) {
        // Found by its path, and judged by its own switch only, so the answer does not depend on
        // whether the parents are visible.
        engine::Transform* dot = icon.GetTransform()->Find("Bg/redDot");
        return dot && dot->gameObject().activeSelf();
    }
    static void Level(PlayerModel& player, int32_t id, int32_t level) {
        while (Soldier(id)->Lvl() < level) player.UpgradeSoldierLvl(id);
    }
    // Whether the card's gold listener is registered: removing it throws when it is not.
    static bool Listening(SoldierIcon& card) {
        try {
            // The callback is built from the same card and method as the card's own registration,
            // which is how the two are matched.
            EventCenter::RemoveListener(GameEventType::BROADCAST_ALL_GOLDCHANGE,
                                        SoldierIcon::StaticType(),
                                        CallBack<>(&card, &SoldierIcon::SetRedDot));
        } catch (const std::runtime_error&) {
            return false;
        }
        // Puts back what the probe has just removed, so asking does not change the card's state.
        EventCenter::AddListener(GameEventType::BROADCAST_ALL_GOLDCHANGE, SoldierIcon::StaticType(),
                                 CallBack<>(&card, &SoldierIcon::SetRedDot));
        return true;
    }
};

// One state of a soldier and what its card must show. The preparation acts on the player before
// the card is built.
struct CardCase {
    const char* name;
    int32_t soldier;
    std::function<void(PlayerModel&)> prepare;
    // Which card: the roster's (0), the details window's locked view (1), a compact card (2).
    int kind;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
    // Texts of parts: {part, text}.
    std::vector<std::pair<const char*, std::string>> texts;
    // Compared only when the card shows its slider part. In the other cases the number has no
    // effect.
    float slider;
    bool dot;
};

TEST_F(IconTest, ASoldierCardShowsItsSoldiersState) {
    // Gives a preparation step that adds n chips of kBasic. The number is captured by value
    // because the step runs later, in the loop.
    const auto chips = [](int32_t n) {
        return [n](PlayerModel& player) { player.AquireItems(ItemModel(6001, n)); };
    };
    // The order matters, because one player goes through all cases and keeps chips and levels. The
    // first case needs the untouched soldier at level 1, and the third leaves it at level 20 for
    // the compact cards. The slider is the ratio of the progress text, capped at 1: 3/2 gives 1.0
    // and 1/4 gives 0.25.
    const CardCase cases[] = {
        {"unlocked, nothing to spend",
         kBasic,
         [](PlayerModel&) {},
         0,
         {"LvlPart", "SliderPart"},
         {"Arrow", "Text-unlockDesc", "Text-unlockPro", "Text-lockShown"},
         {{"Text-Lvl", "~1"}, {"Text-SoldierPro", "0/2"}},
         0.0f,
         false},
        {"unlocked, an upgrade affordable",
         kBasic,
         chips(3),
         0,
         {"LvlPart", "SliderPart", "Arrow"},
         {"Text-unlockDesc"},
         {{"Text-SoldierPro", "3/2"}},
         1.0f,
         true},
        {"at the maximum level, chips and gold to spare",
         kBasic,
         [chips](PlayerModel& player) {
             // Levelled before the chips and gold are added, so those are still there when the
             // card is built. The arrow and dot must then be missing because of the level, not for
             // lack of means.
             Level(player, kBasic, 20);
             chips(500)(player);
             player.AddRes(ResourcesType::Gold, 100000);
         },
         0,
         {"SliderPart"},
         {"Arrow"},
         {{"Text-Lvl", "~20"}, {"Text-SoldierPro", L::G(1002)}},
         1.0f,
         false},
        {"locked by a chapter",
         kChapter,
         [](PlayerModel&) {},
         0,
         {"Text-unlockDesc", "Text-unlockPro"},
         {"LvlPart", "SliderPart", "Text-lockShown"},
         {{"Text-unlockDesc", L::G(1062)}, {"Text-unlockPro", "通关第2章第10关后解锁"}},
         0.0f,
         false},
        {"a locked trial soldier counts its videos",
         kTrial,
         [](PlayerModel& player) { player.AddPremiumSoldierWatchCount(kTrial); },
         0,
         {"Text-unlockDesc", "SliderPart"},
         {"Text-unlockPro", "LvlPart"},
         {{"Text-unlockDesc", L::G(1061)}, {"Text-SoldierPro", "1/4"}},
         0.25f,
         false},
        {"the details window's locked view",
         kChapter,
         [](PlayerModel&) {},
         1,
         {"Text-lockShown"},
         {"LvlPart", "SliderPart", "Text-unlockDesc", "Text-unlockPro"},
         {},
         0.0f,
         false},
        {"compact, not in the squad",
         kBasic,
         [](PlayerModel&) {},
         2,
         {"Text-Name", "Img-new"},
         {"text_curHad"},
         {},
         0.0f,
         false},
        {"compact, in the squad, affordable",
         kBasic,
         [chips](PlayerModel& player) {
             chips(10)(player);
             // Called twice to have two of the soldier in the squad, which the card reports as
             // ":2".
             player.RefreshBattleSquadList(kBasic);
             player.RefreshBattleSquadList(kBasic);
         },
         2,
         {"Text-Name", "text_curHad"},
         {"SliderPart", "LvlPart", "Img-new"},
         {{"Text-Name", Soldier(kBasic)->Name()}, {"text_curHad", L::G(1066) + ":2"}},
         0.0f,
         false},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare(player());
        std::unique_ptr<SoldierIcon> card;
        // The locked view is asked for with the integer 1 in the place where the other cards pass
        // a bool, followed by their action and a second bool.
        if (c.kind == 1) {
            card = std::make_unique<SoldierIcon>(Soldier(c.soldier), Parent(), 1);
        } else {
            card = std::make_unique<SoldierIcon>(Soldier(c.soldier), Parent(), c.kind == 2,
                                                 Action{}, c.kind == 2);
        }
        card->NewIcon();
        // Ends the test here if there is no view, since the checks below reach into it.
        ASSERT_NE(card->GetTransform(), nullptr);
        Step();
        for (const char* part : c.shown) EXPECT_TRUE(Shown(*card, part)) << part;
        for (const char* part : c.hidden) EXPECT_FALSE(Shown(*card, part)) << part;
        for (const auto& [part, text] : c.texts) EXPECT_EQ(TextOf(*card, part), text) << part;
        // The slider is read only where it is visible, so compact and locked cards skip this
        // check.
        if (Shown(*card, "SliderPart")) {
            EXPECT_FLOAT_EQ(
                Part(*card, "Slider-SoldierPro")->GetComponent<engine::Slider>()->value(),
                c.slider);
        }
        EXPECT_EQ(DotShown(*card), c.dot);
        // Each card goes before the next case changes the player, so no earlier card reacts to
        // that change.
        card->CloseIcon(true);
        Step();
    }
    EXPECT_EQ(CountLog(LogLevel::Exception), 0);
}

TEST_F(IconTest, ALuckyLevelShowsTheDotWhileItsWindowRuns) {
    Level(player(), kBasic, 4);
    SoldierIcon card(Soldier(kBasic), Parent(), false, {}, false);
    card.NewIcon();
    // Level 4 has no lucky upgrade: its deadline is never asked for.
    auto& lucky = player_test::SavedField<
        engine::serial::Dictionary<int32_t, engine::serial::Dictionary<int32_t, int64_t>>>(
        player(), "luckyUpgradeCD");
    // Null when no deadline was ever stored for level 4. An entry of -1 is accepted as well.
    const int64_t* levelFour = lucky.find(kBasic)->find(4);
    EXPECT_TRUE(!levelFour || *levelFour == -1);
    EXPECT_FALSE(DotShown(card));

    // Level 5 (through the level-up event): the first refresh starts the 180 s window.
    player().UpgradeSoldierLvl(kBasic);
    // Ends the test if the entry is missing, because the next line dereferences it.
    ASSERT_NE(lucky.find(kBasic)->find(5), nullptr);
    EXPECT_EQ(*lucky.find(kBasic)->find(5), now() + 180);
    EXPECT_TRUE(DotShown(card));
    // Taken while the card's check is running. The counts below are compared with this number, so
    // other tasks of the framework do not matter.
    const size_t running = engine::TaskScheduler::Current().RunningCount();

    // Once the window is over, the next real second's check hides the dot and stops checking.
    SetNow(now() + 181);
    StepSeconds(1.0f, 0.25f);
    EXPECT_FALSE(DotShown(card));
    EXPECT_EQ(engine::TaskScheduler::Current().RunningCount(), running - 1);

    // The next odd level opens a new window and the check starts again.
    player().UpgradeSoldierLvl(kBasic);
    player().UpgradeSoldierLvl(kBasic);
    EXPECT_TRUE(DotShown(card));
    EXPECT_EQ(engine::TaskScheduler::Current().RunningCount(), running);
    card.CloseIcon(true);
    // The window of level 7 is still open here, so it is the close that ends the check, not the
    // deadline.
    EXPECT_EQ(engine::TaskScheduler::Current().RunningCount(), running - 1);
}

TEST_F(IconTest, TheCheckEndsWhenTheCardsViewIsGone) {
    // Level 3 is odd, so its lucky window is open and the check is running when the tasks are
    // counted.
    Level(player(), kBasic, 3);
    SoldierIcon card(Soldier(kBasic), Parent(), false, {}, false);
    card.NewIcon();
    const size_t running = engine::TaskScheduler::Current().RunningCount();
    // The window destroys the list the card sits in, without closing the card.
    engine::Object::Destroy(&card.GetTransform()->gameObject());
    // Five frames of 0.25 s, enough to pass the next check, which comes once a second. It has to
    // notice that the view is gone and end without touching it.
    StepSeconds(1.25f, 0.25f);
    EXPECT_EQ(engine::TaskScheduler::Current().RunningCount(), running - 1);
    EXPECT_EQ(CountLog(LogLevel::Exception), 0);
}

// Follows the gold listener through showing, closing and showing again. A registration must exist
// exactly while the card is open.
TEST_F(IconTest, ClosingUnregistersOnceWhateverTheCardShows) {
    SoldierIcon card(Soldier(kBasic), Parent(), false, {}, false);
    card.NewIcon();
    card.NewIcon();  // shown twice: still one registration
    EXPECT_TRUE(Listening(card));
    card.CloseIcon(false);
    // A second registration from the repeated NewIcon would still be found here after the close
    // had removed one.
    EXPECT_FALSE(Listening(card));
    card.NewIcon();  // shown again: listening again
    EXPECT_TRUE(Listening(card));

    // A card hidden by itself (its picture is missing) still unregisters when it is closed.
    card.GetTransform()->gameObject().SetActive(false);
    card.CloseIcon(true);
    EXPECT_FALSE(Listening(card));
    // Closing with true also gives up the view, while the earlier close with false allowed the
    // card to be shown again.
    EXPECT_EQ(card.GetTransform(), nullptr);
    // A gold change after the close would reach a listener left behind, and its failure would
    // appear in the log.
    player().AddRes(ResourcesType::Gold, 10);
    EXPECT_EQ(CountLog(LogLevel::Exception), 0);
}

TEST_F(IconTest, BadDataGivesACardWithoutThatPart) {
    // A soldier row whose chapter condition lost its level, and one with an unknown quality.
    config().Table_Soldier[4]->unlockNum = {2};
    config().Table_Soldier[1]->quality = 9;
    // Has to follow the edits, so that the soldier models looked up below reflect the changed
    // rows.
    SoldierCtr::Instance().InitPlayerSoldierInfo();
    SoldierIcon locked(Soldier(kChapter), Parent(), false, {}, false);
    locked.NewIcon();
    EXPECT_TRUE(Shown(locked, "Text-unlockDesc"));
    // With {2} there is a chapter but no level to name, so the progress line is left out while the
    // description stays.
    EXPECT_FALSE(Shown(locked, "Text-unlockPro"));
    SoldierIcon odd(Soldier(kBasic), Parent(), false, {}, false);
    odd.NewIcon();
    // Quality 9 must not stop the rest of the card from being filled in.
    EXPECT_TRUE(Shown(odd, "LvlPart"));

    // A template that does not load gives no card at all, and says so.
    class MissingIcon final : public BaseIcon {
    public:
        explicit MissingIcon(std::string path) { resPath = std::move(path); }
    };
    MissingIcon missing("UI/NoSuchIcon");
    missing.NewIcon();
    MissingIcon unnamed("");
    unnamed.NewIcon();
    EXPECT_EQ(missing.GetTransform(), nullptr);
    EXPECT_EQ(unnamed.GetTransform(), nullptr);
    // The failed load is counted once for each of the two cards, the unset path only once.
    EXPECT_EQ(CountLog(LogLevel::Error, "资源未成功加载，请检查资源名称"), 2);
    EXPECT_EQ(CountLog(LogLevel::Error, "尚未设置资源路径"), 1);
    locked.CloseIcon(true);
    odd.CloseIcon(true);
}

TEST_F(IconTest, TapsOpenTheDetailsOrRunTheChoiceAfterTheFrame) {
    auto log = std::make_shared<ProbeWindow::Log>();
    // While this object lives, the details window is made by the probe's factory, which records
    // the arguments of its opening.
    ScopedWindow details(WindowName::SoldierInfoWindow,
                         ProbeWindow::Factory(WindowName::SoldierInfoWindow, {}, log));
    SoldierIcon full(Soldier(kBasic), Parent(), false, {}, false);
    full.NewIcon();
    Step();
    // Press and release at the same point make a tap. They are only queued here and take effect in
    // the next frame.
    engine::Input::QueuePointer({engine::PointerEvent::Type::Down, {360.0f, 640.0f}});
    engine::Input::QueuePointer({engine::PointerEvent::Type::Up, {360.0f, 640.0f}});
    Step();
    // The cast to a reference throws if the window is not the probe, so a real details window
    // cannot pass unnoticed.
    auto& window = dynamic_cast<ProbeWindow&>(
        *WindowManager::Instance().GetWindow(WindowName::SoldierInfoWindow));
    ASSERT_TRUE(window.IsVisible());
    // any_cast needs the exact stored type, so the card has to pass the shared pointer itself. The
    // comparison then checks that it is the same model.
    EXPECT_EQ(std::any_cast<std::shared_ptr<SoldierModel>>(window.lastArgs.at(0)), Soldier(kBasic));
    WindowManager::Instance().CloseWindow(WindowName::SoldierInfoWindow, true);
    full.CloseIcon(true);
    StepSeconds(1.0f);

    int chosen = 0;
    // With an action given, a tap reports the choice instead of opening the details. The counter's
    // address also serves as the token that identifies the callback.
    SoldierIcon compact(Soldier(kBasic), Parent(), true,
                        Action(engine::CallbackToken{&chosen, 0}, [&chosen] { ++chosen; }), false);
    compact.NewIcon();
    Step();
    compact.GetBgButton()->onClick.Invoke();
    // The click only schedules the action. It runs in the following frame, not inside the button's
    // own event.
    EXPECT_EQ(chosen, 0);
    Step();
    EXPECT_EQ(chosen, 1);
    compact.CloseIcon(true);
}

TEST_F(IconTest, BuffCardsShowTheirEffectAndQuality) {
    struct Case {
        int32_t type;
        float value;
        int32_t quality;
        const char* effect;
        size_t colour;
    };
    // The effect depends on the type: 3, 1 and 5 show the value as a percentage (0.2 gives + 20%),
    // 6 and 8 show +1, 7 shows +500 for a value of 3, and 9 shows nothing. The colour index is not
    // the quality itself: 1, 2 and 3 lead to 1, 3 and 4, while 0 and 4 lead to 0.
    const Case cases[] = {
        {3, 0.2f, 2, "+ 20%", 3}, {1, 0.15f, 1, "+ 15%", 1}, {5, 0.05f, 3, "+ 5%", 4},
        {6, 1.0f, 4, "+1", 0},    {7, 3.0f, 0, "+500", 0},   {8, 1.0f, 1, "+1", 1},
        {9, 1.0f, 1, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        // A copy of the first row, so the changes of one case reach neither the configuration nor
        // the next case.
        Table_Buff row = *config().Table_Buff[0];
        row.buffType = c.type;
        row.buffNum = c.value;
        row.buffQua = c.quality;
        // The last argument asks for the unknown-card cover. It is set for type 1 alone, and the
        // check of UnknownCard below follows the same condition.
        BuffIcon card(row, Parent(), false, {}, c.type == 1);
        card.NewIcon();
        EXPECT_EQ(card.EffectDes(), c.effect);
        EXPECT_EQ(TextOf(card, "Effect"), c.effect);
        EXPECT_EQ(TextOf(card, "Text-name"), L::G(row.name));
        engine::Color expected = GlobalConfig::QualityColor[c.colour];
        // The card uses the quality colour with its alpha lowered by 0.35. Color is copied first,
        // so the shared table keeps its values.
        expected.a -= 0.35f;
        EXPECT_EQ(Part(card, "BuffQua")->GetComponent<engine::Image>()->color(), expected);
        EXPECT_EQ(Shown(card, "UnknownCard"), c.type == 1);
        card.CloseIcon(true);
    }
}

TEST_F(IconTest, ItemCardsShowChipsCurrenciesAndTheExtraSoldier) {
    ItemIcon chip(ItemModel(6001, 5), Parent());
    chip.NewIcon();
    ASSERT_NE(chip.GetSoldierIcon(), nullptr);
    // The chip's item id 6001 leads back to the soldier 1001 that it belongs to.
    EXPECT_EQ(chip.GetSoldierIcon()->GetSoldierInfo()->Id(), kBasic);
    EXPECT_FLOAT_EQ(chip.GetSoldierIcon()->GetTransform()->localScale().x, 0.6f);
    EXPECT_TRUE(Shown(chip, "soldierIconRoot"));
    // Asks for the picture's own switch, so the check cannot pass merely because a parent is
    // hidden.
    EXPECT_FALSE(Part(chip, "Img-MainImg")->activeSelf());
    EXPECT_EQ(TextOf(chip, "Num"), "x5");
    // Shown again: the nested card is made afresh, the old one goes.
    chip.CloseIcon(false);
    chip.NewIcon();
    // The old nested card leaves the tree only when the frame has run, so counting the children
    // earlier could still find it.
    Step();
    EXPECT_EQ(Part(chip, "soldierIconRoot")->transform().childCount(), 1);

    ItemIcon gold(ItemModel(ItemModel::kGoldId, 300), Parent());
    gold.NewIcon();
    EXPECT_TRUE(Shown(gold, "Img-MainImg"));
    EXPECT_EQ(Part(gold, "Img-MainImg")->GetComponent<engine::Image>()->sprite()->name,
              "icon_gold");
    EXPECT_FALSE(Shown(gold, "soldierIconRoot"));

    // The item type is given explicitly here. This kind of item uses the main picture at half size
    // instead of a nested card.
    ItemIcon extra(ItemModel(1201, 1, ItemType::BlueGuy), Parent());
    extra.NewIcon();
    EXPECT_FLOAT_EQ(Part(extra, "Img-MainImg")->transform().localScale().x, 0.5f);

    // A chip of a soldier outside the roster: the count, and no picture or nested card.
    ItemIcon stray(ItemModel(6009, 2), Parent());
    stray.NewIcon();
    EXPECT_TRUE(stray.GetTransform()->gameObject().activeSelf());
    EXPECT_EQ(stray.GetSoldierIcon(), nullptr);
    EXPECT_FALSE(Shown(stray, "Img-MainImg"));
    EXPECT_EQ(TextOf(stray, "Num"), "x2");
    // Covers all four cards: even the chip without a soldier in the roster is handled without an
    // error in the log.
    EXPECT_EQ(CountLog(LogLevel::Error), 0);

    for (ItemIcon* card : {&chip, &gold, &extra, &stray}) card->CloseIcon(true);
}

}  // namespace
}  // namespace ui_framework_test
