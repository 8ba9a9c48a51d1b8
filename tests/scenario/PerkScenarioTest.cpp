// The perk tab as a player uses it: from the navigation bar to the perk page, then one press
// after another, each paying the price the page shows and raising one perk by one, with a
// seeded draw, until every perk is at its cap; from then on a press charges nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/L.h"
#include "core/data/ResourcesType.h"
#include "engine/math/Random.h"
#include "engine/ui/Text.h"
#include "scenario/WindowScenarioTest.h"

namespace {

constexpr int32_t kCap = 9;
constexpr int32_t kPerks = 5;
constexpr const char* kUpgrade = "MainBg/BottomRoot/PerkPart/Buttons/Btn_Upgrade";

class PerkScenarioTest : public WindowScenarioTest {
protected:
    static std::string ShownText(const std::string& path) {
        const engine::Transform* text = View(WindowName::PerkWindow)->Find(path);
        return text ? text->GetComponent<engine::Text>()->text() : "(no " + path + ")";
    }
    static int32_t Gold() { return Player().GetBasicInfo().gold; }
};

TEST_F(PerkScenarioTest, EachPressPaysTheShownPriceUntilEveryPerkIsCapped) {
    Boot();
    Frames(2);
    engine::Random::SetSeed(5154);
    Player().AddRes(ResourcesType::Gold, 500000);
    Tap(PathIn(WindowName::StickWindow, "Tabs/Btn-ToPerk"));
    Frames(2);
    ASSERT_TRUE(Visible("PerkWindow"));
    EXPECT_FALSE(Visible("ToBattleWindow"));

    const int32_t presses = kPerks * kCap;
    std::vector<int32_t> raises(kPerks, 0);
    for (int32_t press = 0; press < presses; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        const std::vector<int32_t> before = Player().GetPerkList();
        const int32_t gold = Gold();
        const std::string price = ShownText(std::string(kUpgrade) + "/Price/needGold");
        Tap(PathIn(WindowName::PerkWindow, kUpgrade));
        ASSERT_EQ(std::to_string(gold - Gold()), price);
        const std::vector<int32_t> after = Player().GetPerkList();
        int32_t raised = 0;
        for (int32_t perk = 0; perk < kPerks; ++perk) {
            const int32_t step =
                after[static_cast<size_t>(perk)] - before[static_cast<size_t>(perk)];
            ASSERT_TRUE(step == 0 || step == 1);
            raised += step;
            raises[static_cast<size_t>(perk)] += step;
        }
        ASSERT_EQ(raised, 1);
        EXPECT_EQ(Player().GetChaInfo().lvl, press + 1);
    }
    EXPECT_EQ(raises, std::vector<int32_t>(kPerks, kCap));
    EXPECT_EQ(ShownText(std::string(kUpgrade) + "/Text-Lvlup"), L::G(1002));

    // Capped: presses now and after the stat highlight has ended charge nothing.
    const int32_t gold = Gold();
    Tap(PathIn(WindowName::PerkWindow, kUpgrade));
    Frames(60);
    Tap(PathIn(WindowName::PerkWindow, kUpgrade));
    Frames(2);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Player().GetPerkList(), std::vector<int32_t>(kPerks, kCap));
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
}

}  // namespace
