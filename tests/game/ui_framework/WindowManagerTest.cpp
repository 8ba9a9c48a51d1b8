// The window manager's lists, events and per-frame step; the UI root's stations; the pop-up
// mask; the standard buttons and the click sound; what the base stops when a window closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/services/AudioManager.h"
#include "core/services/CallBack.h"
#include "core/services/EventCenter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui_framework/ProbeWindow.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WindowManager.h"

namespace ui_framework_test {
namespace {

using W = WindowName;

// The function-local static gives one TypeInfo object for the whole run, so both registrations in
// ListenForEvents name the same listener type and the returned reference stays valid after the
// call.
const engine::TypeInfo& ListenerType() {
    static const engine::TypeInfo type{"WindowManagerTestListener", nullptr, {}};
    return type;
}

// Fixture that observes the manager from two sides. Probe windows share `log_` and write their
// operations to it, while the broadcast listeners write to `events_`. A test sets up its probes,
// calls ListenForEvents if it checks broadcasts, drives the manager or taps a control, steps time,
// then compares the lists, the events and the drained log.
class WindowManagerTest : public UiFrameworkTest {
protected:
    WindowManagerTest() : log_(std::make_shared<ProbeWindow::Log>()) {}

    // A probe under `name`, made when the manager is first used.
    void Probe(W name, ProbeDescriptor setup = {}) {
        // Call this before the test's first WindowManager::Instance(), because the window is made
        // when the manager is first used. `probes_` holds each ScopedWindow until the fixture is
        // destroyed, so they span the whole test body.
        probes_.push_back(
            std::make_unique<ScopedWindow>(name, ProbeWindow::Factory(name, setup, log_)));
    }
    static ProbeWindow& Window(W name) {
        // The cast to a reference throws std::bad_cast when the window under `name` is not a
        // probe, so use this only for names passed to Probe in the same test.
        return dynamic_cast<ProbeWindow&>(*WindowManager::Instance().GetWindow(name));
    }
    static engine::GameObject& Child(W name, const std::string& path) {
        // Both GetRoot and Find are dereferenced unchecked: the window must have a view, and
        // `path` must name an object below its root.
        return Window(name).GetRoot()->Find(path)->gameObject();
    }
    void ListenForEvents() {
        for (auto code :
             {GameEventType::BROADCAST_ALL_WINDOWOPEN, GameEventType::BROADCAST_ALL_WINDOWCLOSE}) {
            // Captured by value below, since this local ends with each pass of the loop. An opened
            // StickWindow is recorded as "open:StickWindow".
            const std::string tag =
                code == GameEventType::BROADCAST_ALL_WINDOWOPEN ? "open:" : "close:";
            // The token joins the fixture's address with the event code, so the open and the close
            // callback have different tokens although they belong to the same fixture.
            EventCenter::AddListener(
                code, ListenerType(),
                CallBack<WindowName>(
                    engine::CallbackToken{this, static_cast<uintptr_t>(code)},
                    [this, tag](WindowName name) { events_.push_back(tag + ToString(name)); }));
        }
    }
    // Keeps the order of the input, so comparisons with the result check the order of the
    // manager's lists as well as their contents.
    static std::vector<W> Names(const std::vector<BaseWindow*>& windows) {
        std::vector<W> names;
        for (const BaseWindow* window : windows) names.push_back(window->GetWindowName());
        return names;
    }
    // The operations logged since the last call, per-frame updates left out.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> calls;
        for (const std::string& entry : *log_) {
            if (!entry.starts_with("Update:")) calls.push_back(entry);
        }
        // Clears the whole log, including the update entries just skipped. A later TakeUpdates
        // sees only what was logged after this call, and the same holds the other way round.
        log_->clear();
        return calls;
    }
    std::vector<std::string> TakeUpdates() {
        std::vector<std::string> updates;
        for (const std::string& entry : *log_) {
            // "Update:" is seven characters long, so "Update:StickWindow" becomes "StickWindow".
            if (entry.starts_with("Update:")) updates.push_back(entry.substr(7));
        }
        log_->clear();
        return updates;
    }
    // Looks only at sources that are playing now. A source may have no clip, so the clip is tested
    // before its name is read.
    static bool ClickSounds() {
        for (auto* source :
             AudioManager::Instance().gameObject().GetComponents<engine::AudioSource>()) {
            if (source->isPlaying() && source->clip() && source->clip()->name() == "BtnClick") {
                return true;
            }
        }
        return false;
    }
    // Needed between two taps: a click still playing from the earlier tap would make ClickSounds
    // return true for the next one.
    static void StopSounds() {
        for (auto* source :
             AudioManager::Instance().gameObject().GetComponents<engine::AudioSource>()) {
            source->Stop();
        }
    }

    // Shared between the fixture and the factories of all probes, so entries of different windows
    // stand in one sequence and their relative order can be checked.
    std::shared_ptr<ProbeWindow::Log> log_;
    std::vector<std::unique_ptr<ScopedWindow>> probes_;
    std::vector<std::string> events_;
};

TEST_F(WindowManagerTest, ListsAndEventsFollowOpensAndCloses) {
    ProbeDescriptor kept;
    kept.kept = true;
    Probe(W::StickWindow, kept);
    Probe(W::ToBattleWindow);
    ListenForEvents();
    WindowManager& manager = WindowManager::Instance();
    // `opened` and `onScene` are the expected lists after the step. Any action other than "open"
    // closes the window, and only "destroy" passes true for the destroy argument.
    struct Step {
        const char* action;
        W window;
        std::vector<W> opened;
        std::vector<W> onScene;
    };
    // The steps form one continuous history and can't be reordered: each expected list depends on
    // the windows that earlier steps left open or parked.
    const Step steps[] = {
        {"open", W::StickWindow, {W::StickWindow}, {W::StickWindow}},
        // Opening an open window keeps one entry and announces it again.
        {"open", W::StickWindow, {W::StickWindow}, {W::StickWindow}},
        {"open",
         W::ToBattleWindow,
         {W::StickWindow, W::ToBattleWindow},
         {W::StickWindow, W::ToBattleWindow}},
        // A kept window closed without destroy keeps its view.
        {"close", W::StickWindow, {W::ToBattleWindow}, {W::StickWindow, W::ToBattleWindow}},
        {"close", W::ToBattleWindow, {}, {W::StickWindow}},
        // A window that is not open is still closed and announced.
        {"close", W::ToBattleWindow, {}, {W::StickWindow}},
        // The revived kept window is on the list of views once.
        {"open", W::StickWindow, {W::StickWindow}, {W::StickWindow}},
        {"destroy", W::StickWindow, {}, {}},
    };
    // No time is stepped inside the loop, so the lists and the broadcast have to change within the
    // open or close call itself, without waiting for a clip to end.
    for (const Step& step : steps) {
        const std::string action(step.action);
        SCOPED_TRACE(action + " " + ToString(step.window));
        // Starting each step with no events lets the comparison with a one-element vector prove
        // that exactly one broadcast was sent.
        events_.clear();
        if (action == "open") {
            EXPECT_EQ(manager.OpenWindow(step.window), manager.GetWindow(step.window));
        } else {
            manager.CloseWindow(step.window, action == "destroy");
        }
        EXPECT_EQ(Names(manager.openedWindows()), step.opened);
        EXPECT_EQ(Names(manager.onSceneWindows()), step.onScene);
        EXPECT_EQ(events_, std::vector<std::string>{(action == "open" ? "open:" : "close:") +
                                                    ToString(step.window)});
    }
    EXPECT_EQ(manager.GetLastOpenedWindowName(), W::NullWindow);
}

TEST_F(WindowManagerTest, UnknownNamesAreLoggedWithoutEvents) {
    Probe(W::StickWindow);
    ListenForEvents();
    WindowManager& manager = WindowManager::Instance();
    EXPECT_EQ(manager.OpenWindow(W::NullWindow), nullptr);
    // A value outside the enumeration appears in the log as its number, hence "Open Error99" here
    // and "Close Error-1" for the close below. The overload with an extra argument takes the same
    // path to nullptr.
    EXPECT_EQ(manager.OpenWindow(static_cast<W>(99), 5), nullptr);
    manager.CloseWindow(static_cast<W>(-1), true);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "Open ErrorNullWindow"), 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "Open Error99"), 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "Close Error-1"), 1);
    EXPECT_TRUE(events_.empty());

    // A "Return" button closes its window, then asks for its parent, NullWindow.
    manager.OpenWindow(W::StickWindow);
    // Drops the event of the open just above, so that what remains comes from the tap alone.
    events_.clear();
    TapOn(Child(W::StickWindow, "Panel/Return"));
    // A single entry also shows that the failed open of the parent announced nothing.
    EXPECT_EQ(events_, std::vector<std::string>{"close:StickWindow"});
    // The count covers the whole test: one error from the direct open of NullWindow at the start
    // and one from the button.
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "Open ErrorNullWindow"), 2);
    StepSeconds(0.5f);
    EXPECT_FALSE(Window(W::StickWindow).IsVisible());
}

TEST_F(WindowManagerTest, AViewThatCannotBeCreatedIsStillRecordedAndAnnounced) {
    ProbeDescriptor noPath;
    // Two different failures: this probe has no template path at all, while the other has a path
    // that leads to no template. Only the empty path gives the error counted below.
    noPath.resName.clear();
    ProbeDescriptor missing;
    missing.resName = "Test/NoSuchWindow";
    Probe(W::StickWindow, noPath);
    Probe(W::ToBattleWindow, missing);
    ListenForEvents();
    WindowManager& manager = WindowManager::Instance();
    manager.OpenWindow(W::StickWindow);
    manager.OpenWindow(W::ToBattleWindow);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "尚未设置ABResName！！！"), 1);
    EXPECT_EQ(Window(W::StickWindow).GetRoot(), nullptr);
    EXPECT_EQ(Window(W::ToBattleWindow).GetRoot(), nullptr);
    EXPECT_EQ(Names(manager.openedWindows()), (std::vector<W>{W::StickWindow, W::ToBattleWindow}));
    EXPECT_EQ(events_, (std::vector<std::string>{"open:StickWindow", "open:ToBattleWindow"}));
    // Reads the log directly instead of through TakeCalls, so that per-frame updates would be
    // noticed too. Without a view, neither probe logs anything.
    EXPECT_TRUE(log_->empty());
}

TEST_F(WindowManagerTest, VisibleWindowsStepInTheManagersOrder) {
    ProbeDescriptor kept;
    kept.kept = true;
    Probe(W::StickWindow, kept);
    Probe(W::ConfirmWindow);
    Probe(W::SettingPopupWindow);
    Probe(W::ToBattleWindow);
    WindowManager& manager = WindowManager::Instance();
    manager.OpenWindow(W::StickWindow);
    manager.OpenWindow(W::ConfirmWindow);
    manager.OpenWindow(W::SettingPopupWindow);
    manager.OpenWindow(W::ToBattleWindow);
    StepSeconds(0.6f);
    // Empties the log of the 0.6 seconds just stepped, so that the next check sees the updates of
    // exactly one frame.
    TakeUpdates();
    Step();
    // The windows were opened as StickWindow, ConfirmWindow, SettingPopupWindow, ToBattleWindow.
    // The different order here shows that stepping doesn't follow the order of opening.
    EXPECT_EQ(TakeUpdates(), (std::vector<std::string>{"SettingPopupWindow", "ConfirmWindow",
                                                       "StickWindow", "ToBattleWindow"}));
    EXPECT_EQ(Names(manager.GetWinsOpened()),
              (std::vector<W>{W::SettingPopupWindow, W::ConfirmWindow, W::StickWindow,
                              W::ToBattleWindow}));

    // During its close clip a window is still visible and stepped; parked, it is not.
    manager.CloseWindow(W::StickWindow, false);
    manager.CloseWindow(W::ConfirmWindow, false);
    manager.CloseWindow(W::SettingPopupWindow, false);
    Step();
    EXPECT_EQ(TakeUpdates(), (std::vector<std::string>{"SettingPopupWindow", "ConfirmWindow",
                                                       "StickWindow", "ToBattleWindow"}));
    StepSeconds(0.5f);
    TakeUpdates();
    Step();
    EXPECT_EQ(TakeUpdates(), std::vector<std::string>{"ToBattleWindow"});
    EXPECT_TRUE(manager.IsCertainWinOnScene(W::StickWindow));
    EXPECT_FALSE(manager.IsCertainWinOnScene(W::ConfirmWindow));
    // The closed StickWindow is still listed here because its kept view is parked, not destroyed.
    EXPECT_EQ(Names(manager.GetWinsOpenedByType(WindowType::Work)),
              (std::vector<W>{W::StickWindow, W::ToBattleWindow}));
}

TEST_F(WindowManagerTest, StationsTakeViewsByType) {
    struct Case {
        bool isOpen;
        WindowType type;
        const char* station;
    };
    const Case cases[] = {
        {true, WindowType::Work, "workStation"},        {true, WindowType::Stick, "stickStation"},
        {true, WindowType::Pop, "popupStation"},        {true, WindowType::Tips, "tipsStation"},
        {true, WindowType::BattleScene, "workStation"}, {false, WindowType::Pop, "recyclePool"},
        {false, WindowType::Tips, "recyclePool"},
    };
    // One view passes through all the cases, so from the second case on SetParent has to move it
    // out of the station of the case before.
    engine::GameObject& view = engine::GameObject::Create("View", true);
    auto& rect = static_cast<engine::RectTransform&>(view.transform());
    // An offset other than zero makes a placement reset by the change of parent visible.
    rect.SetAnchoredPosition(engine::Vector2(12.0f, 34.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        UIRoot::SetParent(view.transform(), c.isOpen, c.type);
        ASSERT_NE(view.transform().parent(), nullptr);
        EXPECT_EQ(view.transform().parent()->gameObject().name(), c.station);
        // The view keeps its own placement and becomes the last child there.
        EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(12.0f, 34.0f));
        EXPECT_EQ(view.transform().GetSiblingIndex(), view.transform().parent()->childCount() - 1);
    }

    // Pop-ups over the work and stick stations, the input lock second from the end, tips last.
    std::vector<std::string> order;
    for (const engine::Transform* child : UIRoot::Canvas()->children()) {
        order.push_back(child->gameObject().name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"recyclePool", "workStation", "stickStation",
                                               "popupStation", "lockStation", "tipsStation"}));

    // A second Init keeps the root and its stations.
    engine::Transform* root = UIRoot::transform.get();
    // Raw pointers taken before the second Init, so the comparison tells the same objects from new
    // ones with equal names.
    engine::Transform* pool = UIRoot::recyclePool.get();
    UIRoot::Init();
    EXPECT_EQ(UIRoot::transform.get(), root);
    EXPECT_EQ(UIRoot::recyclePool.get(), pool);
    ASSERT_NE(UIRoot::CanvasComp(), nullptr);
    ASSERT_NE(UIRoot::UICamera(), nullptr);
}

TEST_F(WindowManagerTest, PopUpsGetAMaskThatClosesThemWithDestroy) {
    ProbeDescriptor pop;
    pop.type = WindowType::Pop;
    pop.kept = true;
    ProbeDescriptor unmasked = pop;
    unmasked.noMask = true;
    ProbeDescriptor work;
    work.kept = true;
    Probe(W::StickWindow, pop);
    Probe(W::ToBattleWindow, unmasked);
    Probe(W::PerkWindow, work);
    WindowManager& manager = WindowManager::Instance();
    manager.OpenWindow(W::StickWindow);
    manager.OpenWindow(W::ToBattleWindow);
    manager.OpenWindow(W::PerkWindow);
    EXPECT_EQ(Window(W::ToBattleWindow).mask(), nullptr);
    EXPECT_EQ(Window(W::PerkWindow).mask(), nullptr);
    // This reference is to the window object, not its view. It stays usable after the mask tap
    // destroys the view, when GetRoot returns null.
    ProbeWindow& window = Window(W::StickWindow);
    ASSERT_NE(window.mask(), nullptr);
    EXPECT_EQ(window.mask()->GetSiblingIndex(), 0);
    EXPECT_EQ(window.mask()->GetComponent<engine::Image>()->color(),
              engine::Color(0.016f, 0.027f, 0.086f, 0.7f));
    EXPECT_EQ(static_cast<engine::RectTransform*>(window.mask())->sizeDelta(),
              engine::Vector2::zero);
    StepSeconds(0.6f);

    // A tap outside the content closes it with destroy, though it is a kept window.
    TapAt({8.0f, 8.0f});
    StepSeconds(0.5f);
    EXPECT_EQ(window.GetRoot(), nullptr);
    EXPECT_FALSE(window.IsVisible());

    // A tap outside during the close clip does nothing: the view parks as the close asked.
    manager.OpenWindow(W::StickWindow);
    StepSeconds(0.6f);
    manager.CloseWindow(W::StickWindow, false);
    // Discards the calls logged up to the start of the close, so the check below sees only what
    // the tap and the end of the clip add.
    TakeCalls();
    TapAt({8.0f, 8.0f});
    StepSeconds(0.5f);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"CloseOver"});
    ASSERT_NE(window.GetRoot(), nullptr);
    // An inactive root that still exists means parked. Had the tap turned the close into one with
    // destroy, the root would be null as in the first half.
    EXPECT_FALSE(window.GetRoot()->gameObject().activeSelf());
}

TEST_F(WindowManagerTest, StandardButtonsCloseAndEveryControlClicks) {
    ProbeDescriptor kept;
    kept.kept = true;
    Probe(W::StickWindow, kept);
    WindowManager& manager = WindowManager::Instance();
    manager.OpenWindow(W::StickWindow);
    StepSeconds(0.6f);
    // Silences whatever opening the window may have started, so the first ClickSounds reflects
    // only the tap on "Panel/Plain".
    StopSounds();

    TapOn(Child(W::StickWindow, "Panel/Plain"));
    EXPECT_TRUE(ClickSounds());
    StopSounds();
    TapOn(Child(W::StickWindow, "Panel/Switch"));  // turned on
    EXPECT_TRUE(ClickSounds());
    StopSounds();
    TapOn(Child(W::StickWindow, "Panel/Switch"));  // turned off
    EXPECT_FALSE(ClickSounds());
    // Buttons that were inactive when the view was made are wired too.
    Child(W::StickWindow, "Panel/Hidden").SetActive(true);
    TapOn(Child(W::StickWindow, "Panel/Hidden"));
    EXPECT_TRUE(ClickSounds());
    StopSounds();
    // None of the taps so far closed the window: an ordinary button or toggle only clicks.
    EXPECT_TRUE(Window(W::StickWindow).IsVisible());

    // "Btn_Close" closes without destroy: the kept window parks.
    TapOn(Child(W::StickWindow, "Panel/Btn_Close"));
    EXPECT_TRUE(ClickSounds());
    StepSeconds(0.5f);
    ASSERT_NE(Window(W::StickWindow).GetRoot(), nullptr);
    EXPECT_FALSE(Window(W::StickWindow).GetRoot()->gameObject().activeSelf());
    EXPECT_TRUE(manager.IsCertainWinOnScene(W::StickWindow));
}

// A task of the window: sets the flag once it has waited a second.
engine::Task SetAfterASecond(std::shared_ptr<bool> flag) {
    // `flag` is a by-value parameter, so the suspended coroutine holds its own share of it until
    // it is resumed or destroyed.
    co_await engine::WaitSeconds{1.0f};
    *flag = true;
}

TEST_F(WindowManagerTest, ClosingStopsTheWindowsTasksAndTweens) {
    ProbeDescriptor kept;
    kept.kept = true;
    Probe(W::StickWindow, kept);
    WindowManager& manager = WindowManager::Instance();
    manager.OpenWindow(W::StickWindow);
    ProbeWindow& window = Window(W::StickWindow);
    auto ran = std::make_shared<bool>(false);
    auto completed = std::make_shared<bool>(false);
    window.Run(SetAfterASecond(ran));
    engine::Transform& panel = *window.GetRoot()->Find("Panel");
    window.AddTween(engine::Tween::LocalMoveX(panel, 300.0f, 1.0f).OnComplete([completed] {
        *completed = true;
    }));
    // Half of the one second that both the task and the tween need, so the close meets them
    // unfinished.
    StepSeconds(0.5f);
    const float halfway = panel.localPosition().x;
    manager.CloseWindow(W::StickWindow, false);
    // Checked before any further step: the tasks are gone as soon as CloseWindow returns.
    EXPECT_EQ(window.taskCount(), 0);
    // Brings the total to 1.5 seconds, past the end of both, so anything still running would have
    // set its flag.
    StepSeconds(1.0f);
    EXPECT_FALSE(*ran);
    EXPECT_FALSE(*completed);
    // Exact equality is intended, since a stopped tween must not move the panel at all. The window
    // is kept, so `panel` still refers to a live object.
    EXPECT_EQ(panel.localPosition().x, halfway);
}

}  // namespace
}  // namespace ui_framework_test
