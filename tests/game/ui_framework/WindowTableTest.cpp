// Every registered window carries the descriptor of the window table: its class for the name,
// its template path, station type, scene scope, whether its view is kept, and whether it gets the
// pop-up mask (a pop-up without noMask).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data/GlobalConfig.h"
#include "ui/framework/BaseWindow.h"
#include "ui/framework/WindowRegistry.h"

namespace {

// One expected descriptor. The first four columns are compared with the window's own getters,
// `kept` with GetAlwaysSet, while `mask` is the outcome of two of them.
struct Row {
    WindowName name;
    WindowType type;
    ScenesType scope;
    bool kept;
    bool mask;
};

using enum WindowName;
constexpr WindowType kPop = WindowType::Pop;
constexpr WindowType kWork = WindowType::Work;
constexpr ScenesType kOuter = ScenesType::OuterScene;
constexpr ScenesType kBattle = ScenesType::BattleScene;
constexpr ScenesType kMix = ScenesType::MixScene;

// `mask` can be true only in kPop rows. StickWindow has false because of its station type,
// SettingPopupWindow because it is a pop-up that sets noMask.
constexpr Row kTable[] = {
    {ConfirmWindow, kPop, kOuter, false, true},
    {SettingPopupWindow, kPop, kMix, false, false},
    {StickWindow, WindowType::Stick, kOuter, true, false},
    {SoldierWindow, kWork, kOuter, true, false},
    {SoldierInfoWindow, kPop, kOuter, false, true},
    {ToBattleWindow, kWork, kOuter, false, false},
    {PerkWindow, kWork, kOuter, true, false},
    {RogueChooseWindow, kPop, kBattle, false, false},
    {SingleResultWindow, kPop, kBattle, false, false},
    {ShowModelWindow, kPop, kMix, false, true},
    {RewardWindow, kPop, kOuter, false, false},
    {BattleSceneWindow, kWork, kBattle, false, false},
    {BattleMainWindow, kPop, kBattle, false, false},
    {FiveResultWindow, kPop, kBattle, false, false},
    {FailedResultWindow, kPop, kBattle, false, false},
    {ChestPreviewWindow, kPop, kOuter, false, false},
    {FreeTrialWindow, kPop, kOuter, false, false},
    {ReforceShowWindow, kPop, kBattle, false, false},
    {CommonPopWindow, kPop, kMix, false, false},
    {VictoryWindow, kPop, kBattle, false, true},
    {RecordWindow, kPop, kBattle, false, false},
    {CommonRewardWindow, kPop, kMix, false, false},
    {VeryCleanWindow, kPop, kBattle, false, false},
    {BonusWindow, kPop, kOuter, false, false},
    {GuanZhuWindow, kPop, kOuter, false, false},
};

TEST(WindowTableTest, EveryRegisteredWindowCarriesItsRowOfTheTable) {
    int registered = 0;
    for (const Row& row : kTable) {
        const std::unique_ptr<BaseWindow> window = WindowRegistry::Create(row.name);
        // A name with no registered window is skipped, so a row may stand in the table before its
        // window exists. A registered window without a row isn't checked.
        if (!window) continue;
        ++registered;
        SCOPED_TRACE(ToString(row.name));
        EXPECT_EQ(window->GetWindowName(), row.name);
        // `at` throws for a name without a path, which fails the test instead of comparing with an
        // empty string.
        EXPECT_EQ(window->GetResName(), GlobalConfig::windowPath.at(row.name));
        EXPECT_EQ(window->GetWindowType(), row.type);
        EXPECT_EQ(window->GetScenesType(), row.scope);
        EXPECT_EQ(window->GetAlwaysSet(), row.kept);
        // For ConfirmWindow, a pop-up with true in its row, GetNoMask must be false. For a work
        // window the left side is false whatever GetNoMask returns.
        EXPECT_EQ(window->GetWindowType() == WindowType::Pop && !window->GetNoMask(), row.mask);
    }
    // Without this, a registry that creates nothing would skip every row and the test would pass
    // with nothing compared.
    EXPECT_GT(registered, 0);
}

}  // namespace
