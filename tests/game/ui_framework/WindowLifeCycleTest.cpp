// The life cycle of a window: which virtual operations run, in which order and when, for first
// opens, revives, data on open windows, the open and close clips (present, missing, disabled
// animator), a close during the open clip and a second close during the close clip.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "game/ui_framework/ProbeWindow.h"
#include "game/ui_framework/UiFrameworkTest.h"
#include "ui/framework/WindowManager.h"

namespace ui_framework_test {
namespace {

// The animator set-ups a case can give its view; Adjust applies them.
enum class ViewAnimator { Clips, None, NoOpenClip, NoCloseClip, Disabled };

// One scripted run. The steps and the expected entries pair up by position, so their numbers must
// match.
struct LifeCycleCase {
    const char* name;
    ViewAnimator animator;
    bool kept;
    // Steps separated by ';': "open", "open N" (one int), "close", "close destroy", "wait S"
    // (seconds), "pause" and "resume" (time scale 0 and 1).
    const char* steps;
    // Per step: the operations it ran, then the state of the view (none, shown or parked).
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const LifeCycleCase& c, std::ostream* os) {
    *os << c.name;
}

// An expected entry with only a state, such as "shown", means the step ran no logged operation.
// The waits are chosen around the test clips: the open clip is still running after 0.4 s and over
// after 0.6 s, the close clip still running after 0.3 s and over after 0.5 s. In the case of the
// second close, the view is still shown 0.5 s after the first close, since the wait began again at
// 0.2 s; it goes within the next 0.2 s.
const LifeCycleCase kCases[] = {
    {"first open without an animator: OnOpenWindowAnimeOver before OnEnable",
     ViewAnimator::None,
     false,
     "open",
     {"Awake0 OpenOver OnEnable Add shown"}},
    {"first open with an open clip: OnOpenWindowAnimeOver when the clip is over",
     ViewAnimator::Clips,
     false,
     "open; wait 0.4; wait 0.2",
     {"Awake0 OnEnable Add shown", "shown", "OpenOver shown"}},
    {"the open wait stands still at time scale 0",
     ViewAnimator::Clips,
     false,
     "open; pause; wait 2; resume; wait 0.6",
     {"Awake0 OnEnable Add shown", "shown", "shown", "shown", "OpenOver shown"}},
    {"a controller without an open clip waits 0 s, after OnAddListener",
     ViewAnimator::NoOpenClip,
     false,
     "open; wait 0.02",
     {"Awake0 OnEnable Add shown", "OpenOver shown"}},
    {"a kept window parks and revives without Awake",
     ViewAnimator::None,
     true,
     "open 1; close; open 2",
     {"Awake1:1 OpenOver OnEnable Add shown", "Remove Disable CloseOver parked",
      "OpenOver OnEnable Add shown"}},
    {"a kept window closed with destroy is created afresh",
     ViewAnimator::None,
     true,
     "open 1; close destroy; open 2",
     {"Awake1:1 OpenOver OnEnable Add shown", "Remove Disable CloseOver Destroy none",
      "Awake1:2 OpenOver OnEnable Add shown"}},
    {"open data on an open window is dropped, and an open without data only brings it forward",
     ViewAnimator::None,
     false,
     "open 1; open 2; open",
     {"Awake1:1 OpenOver OnEnable Add shown", "shown", "shown"}},
    {"a close clip keeps the view shown until it is over",
     ViewAnimator::Clips,
     false,
     "open; wait 0.6; close; wait 0.3; wait 0.2",
     {"Awake0 OnEnable Add shown", "OpenOver shown", "Remove Disable shown", "shown",
      "CloseOver Destroy none"}},
    {"an enabled animator without a close clip closes after a wait of 0 s",
     ViewAnimator::NoCloseClip,
     false,
     "open; wait 0.6; close; wait 0.02",
     {"Awake0 OnEnable Add shown", "OpenOver shown", "Remove Disable shown",
      "CloseOver Destroy none"}},
    {"a disabled animator closes at once (and its open still waits)",
     ViewAnimator::Disabled,
     false,
     "open; wait 0.6; close",
     {"Awake0 OnEnable Add shown", "OpenOver shown", "Remove Disable CloseOver Destroy none"}},
    {"a close during the open clip cancels OnOpenWindowAnimeOver",
     ViewAnimator::Clips,
     false,
     "open; wait 0.2; close; wait 1",
     {"Awake0 OnEnable Add shown", "shown", "Remove Disable shown", "CloseOver Destroy none"}},
    {"a second close during the close clip only restarts the wait; its destroy flag holds",
     ViewAnimator::Clips,
     true,
     "open; wait 0.6; close; wait 0.2; close destroy; wait 0.3; wait 0.2",
     {"Awake0 OnEnable Add shown", "OpenOver shown", "Remove Disable shown", "shown", "shown",
      "shown", "CloseOver Destroy none"}},
    {"a close of a parked window does nothing",
     ViewAnimator::None,
     true,
     "open; close; close destroy",
     {"Awake0 OpenOver OnEnable Add shown", "Remove Disable CloseOver parked", "parked"}},
    {"an open during the close clip only brings the view forward; the close still ends it",
     ViewAnimator::Clips,
     true,
     "open; wait 0.6; close; open; wait 0.5",
     {"Awake0 OnEnable Add shown", "OpenOver shown", "Remove Disable shown", "shown",
      "CloseOver parked"}},
};

class WindowLifeCycleTest : public UiFrameworkTest,
                            public ::testing::WithParamInterface<LifeCycleCase> {
protected:
    static constexpr WindowName kName = WindowName::StickWindow;

    // The probe's factory has to be registered before GetWindow asks for the name, which the
    // member initializers ensure. The hook is set before any step opens the window, so the first
    // view is already adjusted, and so is one created afresh after a destroy.
    WindowLifeCycleTest()
        : log_(std::make_shared<ProbeWindow::Log>()),
          probe_(kName, ProbeWindow::Factory(kName, Probe(), log_)) {
        window_ = dynamic_cast<ProbeWindow*>(WindowManager::Instance().GetWindow(kName));
        window_->onView = [animator = GetParam().animator](engine::Transform& view) {
            Adjust(view, animator);
        };
    }
    // Steps can change the global time scale, so the engine's time is reset even when a case stops
    // between "pause" and "resume".
    ~WindowLifeCycleTest() override { engine::TimeDriver::Reset(); }

    // Only the kept flag varies between cases; the other fields keep the descriptor's defaults.
    static ProbeDescriptor Probe() {
        ProbeDescriptor setup;
        setup.kept = GetParam().kept;
        return setup;
    }

    // Runs on a newly made view before the base Awake, so the framework meets the animator in its
    // changed state.
    static void Adjust(engine::Transform& view, ViewAnimator kind) {
        auto* animator = view.GetComponent<engine::Animator>();
        switch (kind) {
            case ViewAnimator::Clips:
                break;
            case ViewAnimator::None:
                // The component stays on the view and only its controller goes, which the
                // framework treats as having no animation to wait for.
                animator->SetRuntimeAnimatorController(nullptr);
                break;
            case ViewAnimator::NoOpenClip:
                animator->SetRuntimeAnimatorController(
                    engine::Resources::Load<engine::RuntimeAnimatorController>("Test/CloseOnly"));
                break;
            case ViewAnimator::NoCloseClip:
                animator->SetRuntimeAnimatorController(
                    engine::Resources::Load<engine::RuntimeAnimatorController>("Test/OpenOnly"));
                break;
            case ViewAnimator::Disabled:
                // The controller and its clips stay. The cases expect the open to wait all the
                // same, but the close to finish at once.
                animator->SetEnabled(false);
                break;
        }
    }

    void Run(const std::string& step) {
        std::istringstream words(step);
        std::string verb, argument;
        // For a step of one word the second read fails and leaves the argument empty, which tells
        // "open" from "open 2".
        words >> verb >> argument;
        WindowManager& manager = WindowManager::Instance();
        if (verb == "open" && argument.empty()) {
            manager.OpenWindow(kName);
        } else if (verb == "open") {
            // The data is passed as an int, the type the probe's Awake looks for when it writes
            // the value into its entry.
            manager.OpenWindow(kName, std::stoi(argument));
        } else if (verb == "close") {
            // Any argument other than "destroy", or none, is a plain close.
            manager.CloseWindow(kName, argument == "destroy");
        } else if (verb == "wait") {
            StepSeconds(std::stof(argument));
        } else if (verb == "pause") {
            engine::Time::setTimeScale(0.0f);
        } else if (verb == "resume") {
            engine::Time::setTimeScale(1.0f);
        } else {
            // FAIL returns from Run only; the test body goes on to compare the log for that step.
            FAIL() << "unknown step " << step;
        }
    }

    // A view counts as shown only if its object is active and the window says it is visible. A
    // view that exists but misses either one is parked.
    std::string State() const {
        engine::Transform* view = window_->GetRoot();
        if (!view) return "none";
        return view->gameObject().activeSelf() && window_->IsVisible() ? "shown" : "parked";
    }

    // Update entries are left out because their number depends on how many frames a step runs.
    // Clearing the log makes each result cover one step: a close gives "Remove Disable CloseOver
    // parked", and a wait in which nothing happens gives just "shown".
    std::string TakeLog() {
        std::string joined;
        for (const std::string& entry : *log_) {
            if (entry.starts_with("Update:")) continue;
            joined += entry + " ";
        }
        log_->clear();
        return joined + State();
    }

    // Declared before the registration below because members are initialized in this order and the
    // factory takes a copy of this pointer.
    std::shared_ptr<ProbeWindow::Log> log_;
    ScopedWindow probe_;
    ProbeWindow* window_ = nullptr;
};

TEST_P(WindowLifeCycleTest, RunsTheOperationsInOrder) {
    const LifeCycleCase& c = GetParam();
    std::vector<std::string> steps;
    std::istringstream all(c.steps);
    for (std::string step; std::getline(all, step, ';');) {
        // Cuts the space after each semicolon, so "open; wait 0.4" gives "open" and "wait 0.4". A
        // step of spaces alone would make substr throw.
        steps.push_back(step.substr(step.find_first_not_of(' ')));
    }
    // Stops the test here on a mismatch, since the loop indexes both lists with the same counter.
    ASSERT_EQ(steps.size(), c.expected.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + steps[i]);
        Run(steps[i]);
        EXPECT_EQ(TakeLog(), c.expected[i]);
    }
    // An exception or error that the engine only logged fails the case too, even when the order of
    // operations was right.
    EXPECT_EQ(CountLog(engine::LogLevel::Exception), 0);
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowLifeCycleTest, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace ui_framework_test
