// Toggles on their own and in groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UITest.h"

namespace {

using engine::GameObject;
using engine::Toggle;
using engine::ToggleGroup;

// The group is built on request rather than in the constructor, because its switch-off rule
// differs between tests and one test needs a toggle without a group.
class ToggleTest : public ui_test::UITest {
protected:
    // Three toggles, 100 units apart, all starting off, in a group; each logs its events.
    void MakeGroup(bool allowSwitchOff) {
        GameObject& holder = Add("Tabs", nullptr, {400, 100});
        group = &holder.AddComponent<ToggleGroup>();
        group->SetAllowSwitchOff(allowSwitchOff);
        for (int i = 0; i < 3; ++i) {
            GameObject& object = Add("Tab" + std::to_string(i), &holder, {80, 80},
                                     {-100.0f + 100.0f * static_cast<float>(i), 0});
            object.AddComponent<engine::Image>();
            GameObject& check = Add("Check", &object, {40, 40});
            Toggle& toggle = object.AddComponent<Toggle>();
            // A new toggle starts on. It is turned off before it joins the group and before the
            // listener is added, so the setup itself puts nothing in the log.
            toggle.SetIsOnWithoutNotify(false);
            toggle.SetGraphic(&check.AddComponent<engine::Image>());
            toggle.SetGroup(group);
            toggle.onValueChanged.AddListener(
                [this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(&toggle);
        }
        // The group acts on its rule once it has started, so the states can only be relied on
        // after this frame.
        Step();
    }
    // The middle tab sits at the screen centre (360, 640), so tabs 0 to 2 are at x 260, 360 and
    // 460.
    engine::Vector2 CentreOf(int i) const {
        return {260.0f + 100.0f * static_cast<float>(i), 640.0f};
    }
    std::vector<bool> States() const {
        std::vector<bool> on;
        for (const Toggle* t : toggles) on.push_back(t->isOn());
        return on;
    }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    // One entry per event in the order heard: the toggle's index, then "+" for on or "-" for off.
    std::vector<std::string> log;
};

TEST_F(ToggleTest, ClickFlipsALooseToggleAndItsGraphic) {
    GameObject& object = Add("Toggle", nullptr, {80, 80});
    object.AddComponent<engine::Image>();
    auto& check = Add("Check", &object, {40, 40}).AddComponent<engine::Image>();
    Toggle& toggle = object.AddComponent<Toggle>();
    toggle.SetGraphic(&check);
    std::vector<bool> seen;
    toggle.onValueChanged.AddListener([&seen](bool on) { seen.push_back(on); });
    EXPECT_TRUE(toggle.isOn());
    // The graphic stays active and is shown or hidden through its fade alpha, which has reached
    // its end value one frame after the tap.
    EXPECT_EQ(check.fadeColor().a, 1.0f);
    Tap({360, 640});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(check.fadeColor().a, 0.0f);
    Tap({360, 640});
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOnUnlessSwitchingOffIsAllowed) {
    MakeGroup(false);
    // Once started, the group turned its first toggle on.
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    // Drops what was logged while the group turned its first toggle on.
    log.clear();

    Tap(CentreOf(2));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The one switched off hears first; the handler of the one switched on ends with "on".
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));

    log.clear();
    // Tapping the toggle that is already on can't leave the group with none on. It stays on, yet
    // its listener still hears one event.
    Tap(CentreOf(2));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(log, (std::vector<std::string>{"2+"}));

    // Set from code the same way.
    log.clear();
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(log, (std::vector<std::string>{"2-", "1+"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);

    // This call gets past the rule that one toggle must stay on, which a tap can't do.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, AllowSwitchOffLetsTheLastToggleGoOff) {
    MakeGroup(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    Tap(CentreOf(1));
    Tap(CentreOf(1));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    // The log isn't cleared after the setup, so this also shows that a group that allows switching
    // off starts without any event.
    EXPECT_EQ(log, (std::vector<std::string>{"1+", "1-"}));
}

TEST_F(ToggleTest, DisabledToggleLeavesTheGroup) {
    MakeGroup(false);
    // Toggle 0 is the one the group turned on at its start. Were it still a member, switching on
    // toggle 1 would turn it off.
    toggles[0]->gameObject().SetActive(false);
    toggles[1]->SetIsOn(true);
    // The inactive toggle is no longer in the group, so it stays on.
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
}

}  // namespace
