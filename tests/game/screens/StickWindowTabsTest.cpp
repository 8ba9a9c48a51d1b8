// The navigation bar's tabs, tapped as a player would: each page tab opens the window of its
// number in the window table and closes the page before; the tab already switched to opens
// nothing, whether the tap turns it off or on again; the shop and instance tabs show their tip
// and keep the page, and the page's own tab then opens it anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/L.h"
#include "engine/anim/Animator.h"
#include "game/screens/ResultWindowFixture.h"
#include "game/ui_framework/ProbeWindow.h"
#include "ui/framework/WindowManager.h"
#include "ui/screens/StickWindow.h"

namespace {

using ui_framework_test::ProbeWindow;
using ui_framework_test::ScopedWindow;
using W = WindowName;

// The page of each tab, by its number in the window table.
struct PageTab {
    const char* tab;
    int32_t window;
};
constexpr PageTab kPageTabs[] = {
    {"Btn-ToPerk", 7},
    {"Btn-ToBattle", 6},
    {"Btn-ToSoldier", 4},
};

class StickWindowTabsTest : public screens_test::ResultWindowFixture {
protected:
    StickWindowTabsTest() {
        NewPlayer();
        // The pages are stand-ins that note their openings and closings; like the game's pages
        // they close at once. The window manager takes them when it is first asked for a window.
        for (const PageTab& page : kPageTabs) {
            const W name = static_cast<W>(page.window);
            logs_[name] = std::make_shared<ProbeWindow::Log>();
            pages_.push_back(
                std::make_unique<ScopedWindow>(name, ProbeWindow::Factory(name, {}, logs_[name])));
        }
        for (const PageTab& page : kPageTabs) {
            dynamic_cast<ProbeWindow&>(
                *WindowManager::Instance().GetWindow(static_cast<W>(page.window)))
                .onView = [](engine::Transform& view) {
                view.GetComponent<engine::Animator>()->SetEnabled(false);
            };
        }
        WindowManager::Instance().OpenWindow(W::StickWindow);
        Step();
    }

    void TapTab(const std::string& tab) {
        Tap(Part(W::StickWindow, "Tabs/" + tab));
        Step();
    }
    static bool PageShown(W page) { return WindowManager::Instance().GetWindow(page)->IsVisible(); }
    // How often the page has been shown, and closed.
    int Opens(W page) const { return Count(page, "OnEnable"); }
    int Closes(W page) const { return Count(page, "Disable"); }
    // Lets a shown tip go, so the next one can show.
    void TipGoes() { StepSeconds(3.0f); }

private:
    int Count(W page, const std::string& entry) const {
        const ProbeWindow::Log& log = *logs_.at(page);
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    std::map<W, std::shared_ptr<ProbeWindow::Log>> logs_;
    std::vector<std::unique_ptr<ScopedWindow>> pages_;
};

TEST_F(StickWindowTabsTest, EachPageTabOpensTheWindowOfItsNumberAndClosesThePageBefore) {
    ASSERT_TRUE(PageShown(W::ToBattleWindow));  // the bar's first showing opens the battle page
    for (const PageTab& page : {kPageTabs[0], kPageTabs[2], kPageTabs[1]}) {
        SCOPED_TRACE(page.tab);
        TapTab(page.tab);
        for (const PageTab& other : kPageTabs) {
            EXPECT_EQ(PageShown(static_cast<W>(other.window)), other.window == page.window)
                << other.tab;
        }
    }
}

TEST_F(StickWindowTabsTest, TheTabSwitchedToLastOpensNothing) {
    for (const PageTab& page : kPageTabs) {
        SCOPED_TRACE(page.tab);
        const W name = static_cast<W>(page.window);
        TapTab(page.tab);
        ASSERT_TRUE(PageShown(name));
        const int opens = Opens(name);
        const int closes = Closes(name);
        // The first tap turns the tab off, the second on again: neither touches the page.
        for (int tap = 0; tap < 2; ++tap) {
            TapTab(page.tab);
            EXPECT_TRUE(PageShown(name));
            EXPECT_EQ(Opens(name), opens);
            EXPECT_EQ(Closes(name), closes);
        }
    }
}

TEST_F(StickWindowTabsTest, APlaceholderTabShowsItsTipKeepsThePageAndThePageTabOpensItAnew) {
    for (const char* placeholder : {"Btn-ToShop", "Btn-ToInstance"}) {
        for (const PageTab& page : {kPageTabs[0], kPageTabs[1]}) {
            SCOPED_TRACE(std::string(placeholder) + " after " + page.tab);
            const W name = static_cast<W>(page.window);
            TapTab(page.tab);
            TipGoes();
            ASSERT_TRUE(PageShown(name));
            const int opens = Opens(name);
            const int closes = Closes(name);

            TapTab(placeholder);
            EXPECT_EQ(ShownTips(), std::vector<std::string>{L::G(StickWindow::kPlaceholderTipId)});
            EXPECT_TRUE(PageShown(name));
            EXPECT_EQ(Closes(name), closes);

            TapTab(page.tab);
            EXPECT_TRUE(PageShown(name));
            EXPECT_EQ(Closes(name), closes + 1);
            EXPECT_EQ(Opens(name), opens + 1);
        }
    }
}

}  // namespace
