// Floating tips (one at a time, rising into place, gone after 2.5 s of game time) and red dots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/PlayerModel.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "ui/framework/Tips.h"
#include "ui/framework/UIRoot.h"

namespace ui_framework_test {
namespace {

class TipsTest : public UiFrameworkTest {
protected:
    // The time scale is global, so a test that stops while the game is paused would otherwise
    // leave the next one paused.
    ~TipsTest() override { engine::TimeDriver::Reset(); }

    // The texts of the tips on the tips station.
    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const engine::Transform* tip : UIRoot::tipsStation->children()) {
            // A tip being destroyed can still be listed as a child, but it no longer counts as
            // shown.
            if (tip->gameObject().isDestroying()) continue;
            texts.push_back(tip->Find("Bg/Text")->GetComponent<engine::Text>()->text());
        }
        return texts;
    }
    // Needs at least one tip on the station, since it reads the height of the first tip's first
    // child.
    static float Rise() { return UIRoot::tipsStation->GetChild(0)->GetChild(0)->localPosition().y; }
    // Frames of a quarter second: exact, so the 2.5 s wait ends on a known frame.
    void Wait(float seconds) { StepSeconds(seconds, 0.25f); }
};

TEST_F(TipsTest, ATipShowsAloneAndVanishesAfterItsTime) {
    Tips& tips = Tips::Instance();
    tips.ShowFloatTips("金币不足");
    // Refused while the first tip is up, and not queued: the station is empty once the first tip
    // ends.
    tips.ShowFloatTips("钻石不足");
    EXPECT_EQ(Shown(), std::vector<std::string>{"金币不足"});
    EXPECT_LT(Rise(), 0.0f);
    Wait(1.0f);
    EXPECT_FLOAT_EQ(Rise(), 0.0f);
    Wait(1.25f);
    // At 1.0 + 1.25 = 2.25 s the first tip is still up, so this one is refused. The next quarter
    // second reaches 2.5 s and clears the station.
    tips.ShowFloatTips("碎片不足");
    EXPECT_EQ(Shown(), std::vector<std::string>{"金币不足"});
    Wait(0.25f);
    EXPECT_TRUE(Shown().empty());
    tips.ShowFloatTips("碎片不足");
    EXPECT_EQ(Shown(), std::vector<std::string>{"碎片不足"});
}

TEST_F(TipsTest, APausedGameKeepsItsTip) {
    Tips::Instance().ShowFloatTips("金币不足");
    const float start = Rise();
    engine::Time::setTimeScale(0.0f);
    // Twice a tip's lifetime passes with time stopped, and the tip neither moves nor expires. It
    // then still needs its full 2.5 s of game time.
    Wait(5.0f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"金币不足"});
    EXPECT_EQ(Rise(), start);
    engine::Time::setTimeScale(1.0f);
    Wait(2.5f);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(TipsTest, PlayerShortfallsShowAsTips) {
    PlayerModel::floatTips("金币不足");
    EXPECT_EQ(Shown(), std::vector<std::string>{"金币不足"});
}

TEST_F(TipsTest, ARedDotKeepsTheOffsetItWasMadeWith) {
    engine::GameObject& button = engine::GameObject::Create("Button", true);
    Tips& tips = Tips::Instance();
    // The dot is created even when it is switched off, only inactive.
    tips.SetRedDot(button.transform(), false, {-20.0f, -20.0f, 0.0f});
    engine::Transform* dot = button.transform().Find("redDot");
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->gameObject().activeSelf());
    auto& rect = static_cast<engine::RectTransform&>(*dot);
    // Both anchors at (1, 1) pin the dot to the button's top right corner, so the offset places it
    // 20 units left of and 20 below that corner.
    EXPECT_EQ(rect.anchorMin(), engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(rect.anchorMax(), engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(-20.0f, -20.0f));

    // The second call finds the existing dot: the child count stays 1, only the active state
    // changes and the new offset is ignored.
    tips.SetRedDot(button.transform(), true, {5.0f, 5.0f, 0.0f});
    EXPECT_EQ(button.transform().childCount(), 1);
    EXPECT_TRUE(dot->gameObject().activeSelf());
    EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(-20.0f, -20.0f));
}

}  // namespace
}  // namespace ui_framework_test
