// The soldier tab played as a player would: the roster in its three groups, a soldier's details
// opened from its card, level-ups paid with gold and chips up to the maximum level (each shown
// anew and saved), after which a press spends nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/SoldierCtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenario/WindowScenarioTest.h"
#include "ui/framework/WidgetLookup.h"

namespace {

using W = WindowName;

constexpr int32_t kSoldier = 1001;
constexpr int32_t kChipId = 6001;
constexpr const char* kContent = "SoldierPart/Scroll View/Viewport/Content/";

class SoldierScenarioTest : public WindowScenarioTest {
protected:
    static std::shared_ptr<SoldierModel> Soldier() {
        return SoldierCtr::Instance().GetSoldierModelById(kSoldier);
    }
    static engine::Transform* Group(const std::string& name) {
        return View(W::SoldierWindow)->Find(kContent + name);
    }
    // The card of `id` in a roster group, found by its portrait.
    static engine::Transform* Card(const std::string& group, int32_t id) {
        for (engine::Transform* card : Group(group)->children()) {
            if (card->Find("Bg/Img-MainImg") &&
                WidgetLookup::Find<engine::Image>(*card, "Img-MainImg")->sprite()->name ==
                    std::to_string(id)) {
                return card;
            }
        }
        return nullptr;
    }
    static std::string DetailsText(const std::string& name) {
        return WidgetLookup::Find<engine::Text>(*View(W::SoldierInfoWindow), name)->text();
    }
    static engine::Button& Upgrade() {
        return *WidgetLookup::Find<engine::Button>(*View(W::SoldierInfoWindow), "Btn_Upgrade");
    }
    int32_t Gold() { return Player().GetBasicInfo().gold; }
    int32_t Chips() { return Player().GetItemNum(kChipId); }
};

TEST_F(SoldierScenarioTest, ASoldierIsLevelledUpToItsMaximumFromTheSoldierTab) {
    Boot();
    Tap(PathIn(W::StickWindow, "Tabs/Btn-ToSoldier"));
    Frames(2);
    ASSERT_TRUE(Visible("SoldierWindow"));
    EXPECT_FALSE(Visible("ToBattleWindow"));
    // Premium, unlocked, locked: in that order down the page, each with its soldiers.
    const char* groups[] = {"Content_PremiumSoldiers", "Content_UnlockSoldiers",
                            "Content_LockedSoldiers"};
    const int cards[] = {3, 3, 7};
    int above = -1;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(groups[i]);
        EXPECT_EQ(Group(groups[i])->childCount(), cards[i]);
        EXPECT_GT(Group(groups[i])->GetSiblingIndex(), above);
        above = Group(groups[i])->GetSiblingIndex();
    }

    Player().AddRes(ResourcesType::Gold, 100000);
    Player().AquireItems(ItemModel(kChipId, 1000));
    engine::Transform* card = Card("Content_UnlockSoldiers", kSoldier);
    ASSERT_NE(card, nullptr);
    Tap(PathOf(*card->Find("Bg")));
    Frames(2);
    ASSERT_TRUE(Visible("SoldierInfoWindow"));
    EXPECT_EQ(DetailsText("Text-Atk"), "6");

    const std::string upgrade = PathOf(Upgrade().transform());
    int32_t gold = Gold();
    int32_t chips = Chips();
    const int32_t maxLvl = Soldier()->MaxLvl();
    while (Soldier()->Lvl() < maxLvl) {
        const int32_t level = Soldier()->Lvl();
        const int32_t price = Soldier()->CurNeedGold();
        const int32_t chipPrice = Soldier()->CurNeedChips();
        Tap(upgrade);
        ASSERT_EQ(Soldier()->Lvl(), level + 1);
        EXPECT_EQ(Gold(), gold - price);
        EXPECT_EQ(Chips(), chips - chipPrice);
        gold = Gold();
        chips = Chips();
        Frames(30);  // the level-up shake
    }
    EXPECT_EQ(DetailsText("Text-Atk"), "51.7");
    const engine::Transform* shown =
        View(W::SoldierInfoWindow)->Find("MainPanel/UpperPart/SoldierIconRoot");
    EXPECT_EQ(WidgetLookup::Find<engine::Text>(*shown->GetChild(0), "Text-Lvl")->text(),
              "~" + std::to_string(maxLvl));

    Frames(180);  // every highlight is over
    EXPECT_FALSE(Upgrade().interactable());
    Tap(upgrade);
    Frames(30);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Chips(), chips);
    EXPECT_EQ(Soldier()->Lvl(), maxLvl);

    Frames(200);  // past the next autosave
    Quit();
    Boot();
    EXPECT_EQ(Soldier()->Lvl(), maxLvl);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Chips(), chips);
}

}  // namespace
