// The soldier tab: the roster in its three groups, each ordered by quality with ties in roster
// order, a premium soldier kept in its group whatever its lock state, the regrouping of a soldier
// unlocked while the page is open, the cards going with a close, and layout groups that come
// back even when the page closes before the end of its first frame.
#include "ui/screens/SoldierWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/SoldierCtr.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/screens/HostedWindowTest.h"
#include "ui/framework/SoldierIcon.h"
#include "ui/framework/WindowManager.h"

namespace {

using W = WindowName;
using Ids = std::vector<int32_t>;

constexpr const char* kContent = "SoldierPart/Scroll View/Viewport/Content/";

class SoldierWindowTest : public screens_test::HostedWindowTest {
protected:
    static SoldierWindow& Page() {
        return dynamic_cast<SoldierWindow&>(*WindowManager::Instance().GetWindow(W::SoldierWindow));
    }
    void Open() {
        WindowManager::Instance().OpenWindow(W::SoldierWindow);
        Step();
    }
    void Close() {
        WindowManager::Instance().CloseWindow(W::SoldierWindow, false);
        Step();
    }
    // The soldiers of the cards under a group's content object, in sibling order.
    static Ids Shown(const std::string& group) {
        Ids ids;
        for (const engine::Transform* card : Page().GetRoot()->Find(kContent + group)->children()) {
            if (card->gameObject().isDestroying()) continue;
            const auto* image = card->Find("Bg/Img-MainImg")->GetComponent<engine::Image>();
            const std::string name = image->sprite() ? image->sprite()->name : "";
            ids.push_back(std::stoi(name.substr(name.rfind('/') + 1)));
        }
        return ids;
    }
    static Ids Keys(const SoldierWindow::IconMap& icons) {
        Ids ids;
        for (const auto& [id, icon] : icons) ids.push_back(id);
        return ids;
    }
    void AdvanceTo(int32_t chapter, int32_t level) {
        while (player().GetCurChap() != chapter || player().GetCurLvl() != level) {
            player().RefreshCurLvl();
        }
    }
    Table_Soldier& Row(int32_t id) {
        for (const auto& row : config().Table_Soldier) {
            if (row->id == id) return *row;
        }
        throw std::out_of_range("no soldier row");
    }
};

TEST_F(SoldierWindowTest, TheRosterFallsIntoItsGroupsLowestQualityFirst) {
    // 1-based qualities: 1001 and 1002 are 1, 1003 is 2; put them out of order, with a tie.
    Row(1001).quality = 3;
    Row(1002).quality = 1;
    Row(1003).quality = 2;
    Row(1006).quality = 1;
    NewPlayer();
    Open();
    EXPECT_EQ(Shown("Content_UnlockSoldiers"), (Ids{1002, 1003, 1001}));
    EXPECT_EQ(Shown("Content_PremiumSoldiers"), (Ids{1010, 1011, 1015}));
    // Ties keep the roster's order: 1006 (now quality 1) first, then 1004 and 1005 (2).
    EXPECT_EQ(Shown("Content_LockedSoldiers"), (Ids{1006, 1004, 1005, 1007, 1008, 1013, 1014}));
    const std::vector<std::string> order = {"Title_Premium",  "Content_PremiumSoldiers",
                                            "Title_Unlocked", "Content_UnlockSoldiers",
                                            "Title_Locked",   "Content_LockedSoldiers"};
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(Page().GetRoot()->Find(kContent + order[i])->GetSiblingIndex(),
                  static_cast<int>(i));
    }
}

TEST_F(SoldierWindowTest, APremiumSoldierStaysInItsGroupWhenUnlocked) {
    NewPlayer();
    for (int watch = 0; watch < 4; ++watch) player().AddPremiumSoldierWatchCount(1010);
    ASSERT_TRUE(SoldierCtr::Instance().GetSoldierModelById(1010)->UnlockStatus());
    Open();
    EXPECT_EQ(Keys(Page().PremiumIcons()), (Ids{1010, 1011, 1015}));
    EXPECT_EQ(Keys(Page().UnlockIcons()), (Ids{1001, 1002, 1003}));
}

TEST_F(SoldierWindowTest, ASoldierUnlockedWhileOpenJoinsTheUnlockedGroup) {
    NewPlayer();
    Open();
    // A level-up raises the refresh with no change of lock state: the groups stay.
    player().UpgradeSoldierLvl(1001);
    EXPECT_EQ(Keys(Page().UnlockIcons()), (Ids{1001, 1002, 1003}));
    AdvanceTo(2, 10);  // unlocks 1004
    EXPECT_EQ(Keys(Page().UnlockIcons()), (Ids{1001, 1002, 1003, 1004}));
    EXPECT_EQ(Keys(Page().LockIcons()), (Ids{1005, 1006, 1007, 1008, 1013, 1014}));
    EXPECT_EQ(Keys(Page().PremiumIcons()), (Ids{1010, 1011, 1015}));
    // The card itself stays where it was built until the next open.
    EXPECT_EQ(Shown("Content_LockedSoldiers").front(), 1004);
    Close();
    Open();
    EXPECT_EQ(Shown("Content_UnlockSoldiers"), (Ids{1001, 1002, 1003, 1004}));
}

TEST_F(SoldierWindowTest, AClosedPageKeepsNoCardAndAReopenBuildsEachOnce) {
    NewPlayer();
    Open();
    Close();
    EXPECT_TRUE(Shown("Content_UnlockSoldiers").empty());
    EXPECT_TRUE(Page().UnlockIcons().empty());
    Open();
    EXPECT_EQ(Shown("Content_UnlockSoldiers"), (Ids{1001, 1002, 1003}));
    EXPECT_EQ(Shown("Content_LockedSoldiers").size(), 7u);
    EXPECT_EQ(Shown("Content_PremiumSoldiers").size(), 3u);
}

TEST_F(SoldierWindowTest, LayoutGroupsComeBackWhenThePageClosesInItsFirstFrame) {
    NewPlayer();
    WindowManager::Instance().OpenWindow(W::SoldierWindow);
    WindowManager::Instance().CloseWindow(W::SoldierWindow, false);
    Step();
    Open();
    const auto groups =
        Page().GetRoot()->gameObject().GetComponentsInChildren<engine::VerticalLayoutGroup>();
    ASSERT_FALSE(groups.empty());
    for (const engine::VerticalLayoutGroup* group : groups) {
        EXPECT_TRUE(group->enabled()) << group->gameObject().name();
    }
}

}  // namespace
