// UI utilities: placeholder filling, the countdown, the input lock and the three ad gates.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/host/HostLink.h"
#include "engine/host/ScriptedHost.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "platform/CloudConfigManager.h"
#include "platform/ThirdAdInter.h"
#include "platform/ThirdAdReward.h"
#include "ui/framework/Tips.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIUtil.h"

namespace ui_framework_test {
namespace {

using engine::LogLevel;

// One row of the fill table: the text, the values to put in, the expected result and the number of
// errors the fill must log.
struct FillCase {
    const char* text;
    std::vector<std::string> values;
    const char* expected;
    // Errors the fill logs.
    int errors;
};

TEST(CombineTextTest, FillsPlaceholdersFromTheRight) {
    // Values and placeholders are paired from the right. In "^ gains ^%" the value 0.15 goes to
    // the last '^' and becomes 15 because a '%' follows it, then "Rifle" goes to the first as it
    // is. A number wrapped in a colour tag is scaled inside the tag, and the tag is kept.
    const FillCase cases[] = {
        {"no placeholder here", {"x"}, "no placeholder here", 0},
        {"^ gains ^%", {"Rifle", "0.15"}, "Rifle gains 15%", 0},
        {"^%", {"0.05"}, "5%", 0},
        {"^-^-^", {"1", "2", "3"}, "1-2-3", 0},
        // A '%' marks only the placeholder left of it; the flag clears once used.
        {"^ of ^%", {"0.5", "0.5"}, "0.5 of 50%", 0},
        {"^%", {"<color=#FF0000>0.15</color>"}, "<color=#FF0000>15</color>%", 0},
        // Surplus values at the front are not used.
        {"^", {"first", "last"}, "last", 0},
        // More placeholders than values: the leftmost stay.
        {"^ and ^", {"x"}, "^ and x", 1},
        {"^ and ^", {}, "^ and ^", 1},
        // A value under '%' that is no number is kept.
        {"^%", {"lots"}, "lots%", 1},
        {"^%", {"<color=#FF0000>lots</color>"}, "<color=#FF0000>lots</color>%", 1},
        {"^%", {" 0.2 "}, "20%", 0},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.text);
        int errors = 0;
        // The listener holds a reference to this iteration's counter, so it must be removed before
        // the counter goes out of scope.
        const int listener = engine::Log::AddListener([&errors](const engine::LogEntry& e) {
            if (e.level == LogLevel::Error) ++errors;
        });
        EXPECT_EQ(UIUtil::CombineText(c.text, c.values), c.expected);
        engine::Log::RemoveListener(listener);
        EXPECT_EQ(errors, c.errors);
    }
}

TEST(CombineTextTest, TheCharacterForms) {
    // With one string and one character, every occurrence is replaced by the same value.
    EXPECT_EQ(UIUtil::CombineText("a#b#", "X", '#'), "aXbX");
    // With two lists, the value at each index belongs to the character at the same index. Lists of
    // different lengths give nullopt and not a partly filled text.
    EXPECT_EQ(UIUtil::CombineText("a#b$", std::vector<std::string>{"1", "2"},
                                  std::vector<char>{'#', '$'}),
              "a1b2");
    EXPECT_EQ(UIUtil::CombineText("a#", std::vector<std::string>{"1"}, std::vector<char>{'#', '$'}),
              std::nullopt);
    // The coloured form fills only the rightmost, as a percentage when a '%' follows it.
    EXPECT_EQ(UIUtil::CombineText("#a#", "5", '#', "red"), "#a<color=red>5</color>");
    // The '%' follows the left mark, which is not filled, so 0.25 is written unscaled.
    EXPECT_EQ(UIUtil::CombineText("#% #", "0.25", '#', "red"), "#% <color=red>0.25</color>");
    EXPECT_EQ(UIUtil::CombineText("up #%", "0.07", '#', "red"), "up <color=red>7</color>%");
    EXPECT_EQ(UIUtil::CombineText("nothing", "5", '#', "red"), "nothing");
    // A '%' cannot itself be the mark in this form, so the call gives nullopt.
    EXPECT_EQ(UIUtil::CombineText("50%", "5", '%', "red"), std::nullopt);
    // Both marks are the same character. The first value takes the rightmost '#', which leaves the
    // left one for the second value, so the values come out in reverse.
    EXPECT_EQ(UIUtil::CombineText("#,#", std::vector<std::string>{"1", "2"},
                                  std::vector<char>{'#', '#'}, "red"),
              "<color=red>2</color>,<color=red>1</color>");
}

class UIUtilTest : public UiFrameworkTest {
protected:
    // A fixed current time in seconds, from which the ad tests count back.
    static constexpr int64_t kNow = 1700000000;

    // The link owns the scripted host, and host is only a reference to it. Members are built in
    // the order they are declared, so link_ has to stay declared before host.
    UIUtilTest()
        : link_(world(), std::make_unique<engine::ScriptedHost>()),
          host(static_cast<engine::ScriptedHost&>(link_.host())) {
        // The clock source gives milliseconds, hence the factor of 1000.
        engine::Clock::SetSource([] { return kNow * 1000; });
    }
    ~UIUtilTest() override {
        // The clock source and the time driver are global, so neither the fixed time nor a changed
        // time scale may reach the next test.
        engine::Clock::SetSource({});
        engine::TimeDriver::Reset();
    }

    // Counts log lines, not host calls. The line is written once the gate lets a request through,
    // even if the host then has no ad ready.
    int Interstitials() const { return CountLog(LogLevel::Info, "打开插屏广告"); }

    // The newest tip is the station's last child; the result is null when there is none.
    static engine::GameObject* Tip() {
        engine::Transform* station = UIRoot::tipsStation.get();
        return station->childCount() > 0
                   ? &station->GetChild(station->childCount() - 1)->gameObject()
                   : nullptr;
    }

    engine::HostLink link_;
    engine::ScriptedHost& host;
};

TEST_F(UIUtilTest, CountdownShowsTheClockEachRealSecondAndNeverBelowZero) {
    struct Case {
        int begin;
        std::vector<const char*> shown;  // at once, then after each real second
    };
    const Case cases[] = {
        {3, {"00:00:03", "00:00:02", "00:00:01", "00:00:00", "00:00:00"}},
        {0, {"00:00:00", "00:00:00", "00:00:00"}},
        {-5, {"00:00:00", "00:00:00", "00:00:00"}},
    };
    // The countdown runs in real time: a paused game does not stop it.
    engine::Time::setTimeScale(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.begin);
        engine::GameObject& label = engine::GameObject::Create("Label", true);
        auto& text = label.AddComponent<engine::Text>();
        int acts = 0;
        // The action must run exactly once for each countdown, also when the start is zero or
        // negative.
        UIUtil::TimeCountDown(text, c.begin,
                              Action(engine::CallbackToken{&acts, 0}, [&acts] { ++acts; }));
        for (size_t second = 0; second < c.shown.size(); ++second) {
            // The first text is checked before any time passes. Starting from 3, four steps give
            // 2, 1, 0 and 0 again, which shows that the clock stops at zero.
            if (second > 0) StepSeconds(1.0f);
            EXPECT_EQ(text.text(), c.shown[second]) << "after " << second << " s";
        }
        EXPECT_EQ(acts, 1);
    }
}

TEST_F(UIUtilTest, OneLockSwallowsTouchesUntilTheFirstUnlock) {
    engine::GameObject& buttonObject = engine::GameObject::Create("Button", true);
    buttonObject.transform().SetParent(UIRoot::popupStation.get(), false);
    static_cast<engine::RectTransform&>(buttonObject.transform()).SetSizeDelta({200.0f, 200.0f});
    // The image gives the button something for a touch to hit.
    buttonObject.AddComponent<engine::Image>();
    int clicks = 0;
    buttonObject.AddComponent<engine::Button>().onClick.AddListener([&clicks] { ++clicks; });
    Step();

    UIUtil::LockScreen(true);
    // Locks are not counted: the second call adds nothing, and the single unlock below makes the
    // button work again.
    UIUtil::LockScreen(true);
    engine::GameObject* overlay = UIUtil::UIUtilRestore::GetOverAllImage();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->transform().parent()->gameObject().name(), "lockStation");
    // The only child here is the button, so the overlay was not put among the popups.
    EXPECT_EQ(UIRoot::popupStation->childCount(), 1);
    TapOn(buttonObject);
    EXPECT_EQ(clicks, 0);

    UIUtil::LockScreen(false);
    EXPECT_EQ(UIUtil::UIUtilRestore::GetOverAllImage(), nullptr);
    Step();
    TapOn(buttonObject);
    EXPECT_EQ(clicks, 1);
    // An unlock with no lock held must pass quietly.
    UIUtil::LockScreen(false);
}

TEST_F(UIUtilTest, ARewardedVideoThatIsNotReadyShowsTheTipAndReleasesTheLock) {
    std::vector<std::string> calls;
    const auto record = [&calls](const char* what) {
        // The token pairs the list's address with that of the name, so the four actions have
        // different identities.
        return Action(engine::CallbackToken{&calls, reinterpret_cast<uintptr_t>(what)},
                      [&calls, what] { calls.emplace_back(what); });
    };
    // The host has been given no answer yet, so the video counts as not ready. Only the failure
    // action runs, and the lock taken for the ad is released again.
    UIUtil::WatchAd(record("prePlay"), record("over"), record("failed"), record("close"));
    EXPECT_EQ(calls, std::vector<std::string>{"failed"});
    EXPECT_EQ(UIUtil::UIUtilRestore::GetOverAllImage(), nullptr);
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->transform().Find("Bg/Text")->GetComponent<engine::Text>()->text(),
              "观看广告失败");

    // Ready: the pre-play step, then the video is asked for; the screen stays locked for it.
    calls.clear();
    host.SetAnswer("IsRewardReady", true);
    UIUtil::WatchAd(record("prePlay"), record("over"), record("failed"), record("close"));
    EXPECT_EQ(calls, std::vector<std::string>{"prePlay"});
    EXPECT_EQ(host.CountCalls("PlayRewardAd"), 1);
    EXPECT_NE(UIUtil::UIUtilRestore::GetOverAllImage(), nullptr);
    // The scripted host never reports the end of the video, so the test has to release the lock
    // itself.
    UIUtil::LockScreen(false);
}

TEST_F(UIUtilTest, InterstitialGateOrder) {
    // Each row varies one condition around its limit. All the spacings must be exceeded and not
    // just met: 30 s against a spacing of 30 is blocked, while 31 s passes.
    struct Case {
        const char* name;
        const char* word;
        int32_t sinceLastAd;  // seconds since the last interstitial or rewarded request
        int32_t playCount;    // interstitials asked for this run
        bool switchOn;        // the moment's switch
        int32_t rewardedGap;  // seconds on the rewarded clock minus the moment's gap
        bool shown;
    };
    const Case cases[] = {
        {"spacing equal to dancijiange blocks", "guoguanwancheng", 30, 0, true, 100, false},
        {"one second more passes", "guoguanwancheng", 31, 0, true, 100, true},
        {"after ten ads the larger spacing decides", "sanxuanyi", 59, 10, true, 100, false},
        {"after ten ads, past both", "sanxuanyi", 61, 10, true, 100, true},
        {"before ten ads only dancijiange", "sanxuanyi", 59, 9, true, 100, true},
        {"a switch that is off", "fuhuochaping", 1000, 0, false, 100, false},
        {"an unknown moment", "chapingmeiyou", 1000, 0, true, 100, false},
        {"the moment's gap equal blocks", "shangdiangoumai", 1000, 0, true, 0, false},
        {"the moment's gap passed", "zhangjiewancheng", 1000, 0, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloudConfigData config;
        // With 59 s since the last ad, a count of 9 needs only more than 30 and passes, while a
        // count of 10 needs more than 60 and is blocked.
        config.dancijiange = 30;
        config.shicijiange = 60;
        // The switches all get the same value, as do the gaps below, so a row needs to name only
        // its moment.
        config.fuhuochaping_switch = config.zhangjiewancheng_switch =
            config.guoguanwancheng_switch = config.shangdiangoumai_switch =
                config.sanxuanyi_switch = c.switchOn;
        const int32_t gap = 40;
        config.fuhuochaping_time = config.zhangjiewancheng_time = config.guoguanwancheng_time =
            config.shangdiangoumai_time = config.sanxuanyi_time = gap;
        CloudConfigManager::configData = config;
        ThirdAdInter::_lastPlayTime = kNow - c.sinceLastAd;
        ThirdAdInter::_playCount = c.playCount;
        // Puts the rewarded clock 40 s plus the row's extra in the past: an extra of 0 is exactly
        // the gap and blocks, and 1 makes it 41 s and passes.
        ThirdAdReward::_lastPlayTime = kNow - gap - c.rewardedGap;
        // The log grows from row to row, so each row compares the count before and after its own
        // request.
        const int before = Interstitials();
        UIUtil::OpenInterAd(c.word);
        EXPECT_EQ(Interstitials() - before, c.shown ? 1 : 0);
    }
}

TEST_F(UIUtilTest, InterstitialShownOrNotReady) {
    CloudConfigManager::configData.guoguanwancheng_switch = true;
    // Not ready: nothing plays and a pause left over ends.
    engine::Time::setTimeScale(0.0f);
    UIUtil::OpenInterAd("guoguanwancheng");
    EXPECT_EQ(host.CountCalls("PlayInterAd"), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Ready: it plays and pauses the game; a rewarded request within the spacing blocks the next.
    host.SetAnswer("IsInterReady", true);
    UIUtil::OpenInterAd("guoguanwancheng");
    EXPECT_EQ(host.CountCalls("PlayInterAd"), 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    engine::Time::setTimeScale(1.0f);
    CloudConfigManager::configData.dancijiange = 10;
    // Moves the last interstitial far into the past, so the refusal that follows can come only
    // from the rewarded request made next.
    ThirdAdInter::_lastPlayTime = 0;
    ThirdAdReward::Play({}, {});
    UIUtil::OpenInterAd("guoguanwancheng");
    EXPECT_EQ(host.CountCalls("PlayInterAd"), 1);
}

TEST_F(UIUtilTest, BannerFollowsItsSwitch) {
    UIUtil::BannerAdSwitch(true);
    UIUtil::BannerAdSwitch(false);
    // With the switch off, neither showing nor hiding reaches the host.
    EXPECT_EQ(host.CountCalls("ShowBannerAd") + host.CountCalls("HideBannerAd"), 0);
    CloudConfigManager::configData.banner_switch = true;
    UIUtil::BannerAdSwitch(true);
    UIUtil::BannerAdSwitch(false);
    // The whole call list is compared, so this checks the order and that the host was asked for
    // nothing else.
    EXPECT_EQ(host.CalledMethods(), (std::vector<std::string>{"ShowBannerAd", "HideBannerAd"}));
}

TEST_F(UIUtilTest, RandomButtonOrderFollowsItsSwitch) {
    engine::GameObject& parent = engine::GameObject::Create("Parent", true);
    engine::GameObject& first = engine::GameObject::Create("First", true);
    engine::GameObject& second = engine::GameObject::Create("Second", true);
    first.transform().SetParent(&parent.transform(), false);
    second.transform().SetParent(&parent.transform(), false);
    UIUtil::RandomTransSort(first.transform(), second.transform());
    // With the switch off the order must stay as it was, though the call still logs its line.
    EXPECT_EQ(first.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(CountLog(LogLevel::Info, "随机按钮 False"), 1);

    CloudConfigManager::configData.openRandomBtn = true;
    bool secondFirst = false;
    // The order is random, so the test repeats until the second button comes first once. If a swap
    // were as likely as not, 40 misses in a row would have a chance of 1 in 2^40.
    for (int i = 0; i < 40 && !secondFirst; ++i) {
        UIUtil::RandomTransSort(first.transform(), second.transform());
        secondFirst = second.transform().GetSiblingIndex() == 0;
    }
    EXPECT_TRUE(secondFirst);
    // The shorter text matches both kinds of line. Taking away the one False line from the first
    // call leaves one True line for each later call.
    EXPECT_EQ(CountLog(LogLevel::Info, "随机按钮 True"), CountLog(LogLevel::Info, "随机按钮 ") - 1);
}

TEST_F(UIUtilTest, GreyingAnImageGivesItTheGreyMaterialAndUngreyingRemovesIt) {
    engine::GameObject& object = engine::GameObject::Create("Icon", true);
    auto& image = object.AddComponent<engine::Image>();
    UIUtil::SetGrey(image, true);
    ASSERT_NE(image.material(), nullptr);
    // A saturation of 0 is what takes the colour out of the image.
    EXPECT_EQ(image.material()->GetFloat("_Saturation"), 0.0f);
    UIUtil::SetGrey(image, false);
    // Ungreying clears the material to null and does not put a coloured one in its place.
    EXPECT_EQ(image.material(), nullptr);
}

}  // namespace
}  // namespace ui_framework_test
