// The bonus keypad: typing into the five slots (a sixth digit ignored, back-space, reset), each
// code starting its special battle of chapter 2 once however often the gift button is tapped,
// any other input showing the wrong-code tip, and codes replaced through the settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/data/L.h"
#include "engine/app/Settings.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAutomation.h"
#include "game/screens/ResultWindowFixture.h"
#include "game/ui_framework/ProbeWindow.h"
#include "ui/screens/BonusWindow.h"

namespace {

using ui_framework_test::ProbeDescriptor;
using ui_framework_test::ProbeWindow;
using ui_framework_test::ScopedWindow;
using W = WindowName;
using screens_test::Launch;

// Taps the keypad's own buttons and checks the slots, the tips and the recorded battle launches.
// Probe windows stand in for the page and the bar beneath the keypad, so a test can see whether a
// launch closes them. Codes can be replaced through a settings file that is written and reloaded
// during a test and removed afterwards. The keypad must be opened, and its opening clip finished,
// before keys are tapped.
class BonusWindowTest : public screens_test::ResultWindowFixture {
protected:
    // The ScopedWindow members are initialised before this body runs, so both names already lead
    // to probe windows when they are opened.
    BonusWindowTest() {
        NewPlayer();
        WindowManager::Instance().OpenWindow(W::ToBattleWindow);
        WindowManager::Instance().OpenWindow(W::StickWindow);
    }
    // Deletes the file and then reloads, so replaced codes do not leak into the next test.
    // Removing a file that was never written is not an error.
    ~BonusWindowTest() override {
        std::filesystem::remove(dataDir() / engine::Settings::kFileName);
        engine::Settings::Reload();
    }

    void Open() {
        WindowManager::Instance().OpenWindow(W::BonusWindow);
        Step(20);  // the open clip
    }
    static engine::Transform& Key(char key) {
        switch (key) {
            case '<':
                return Part(W::BonusWindow, "Bg/Input/BackSpace");
            case 'R':
                return Part(W::BonusWindow, "Bg/Input/Reset");
            case '!':
                return Part(W::BonusWindow, "Bg/GetGift");
            default:
                // Digit keys are found by object name, so '7' leads to "Bg/Input/Key7".
                return Part(W::BonusWindow, std::string("Bg/Input/Key") + key);
        }
    }
    // Taps the keys one by one: digits, '<' back-space, 'R' reset, '!' the gift button.
    void Type(const std::string& keys) {
        for (const char key : keys) Tap(Key(key));
    }
    // What the five slots show, blanks as '_'.
    static std::string Slots() {
        std::string shown;
        for (int i = 0; i < BonusWindow::kMaxInput; ++i) {
            const std::string digit =
                TextOf(W::BonusWindow, "Bg/InputN/Slot" + std::to_string(i) + "/Num");
            // The underscore keeps blank slots visible and in place: "314" typed reads as "314__".
            shown += digit.empty() ? "_" : digit;
        }
        return shown;
    }
    static std::vector<std::string> WrongCodeTip() { return {L::G(BonusWindow::kWrongCodeTipId)}; }
    void SetCodes(const nlohmann::json& codes) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the reload reads it.
        std::ofstream(dataDir() / engine::Settings::kFileName) << codes.dump();
        engine::Settings::Reload();
    }

    // Declared before the two windows because their factories take this log when they are
    // initialised.
    std::shared_ptr<ProbeWindow::Log> probeLog = std::make_shared<ProbeWindow::Log>();
    ScopedWindow page{W::ToBattleWindow,
                      ProbeWindow::Factory(W::ToBattleWindow, ProbeDescriptor{}, probeLog)};
    ScopedWindow bar{W::StickWindow,
                     ProbeWindow::Factory(W::StickWindow, ProbeDescriptor{}, probeLog)};
};

TEST_F(BonusWindowTest, TheSlotsShowWhatIsTyped) {
    struct Case {
        const char* keys;
        const char* slots;
    };
    // The edge cases are a sixth digit, which is dropped; more back-spaces than digits, which stop
    // at empty; and typing after a reset, which starts again at the first slot.
    const Case cases[] = {
        {"", "_____"},       {"<", "_____"},      {"314", "314__"},   {"31407", "31407"},
        {"314078", "31407"}, {"31407<", "3140_"}, {"31<<<", "_____"}, {"314R9", "9____"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Open();
        Type(c.keys);
        EXPECT_EQ(Slots(), c.slots);
        WindowManager::Instance().CloseWindow(W::BonusWindow, false);
        // Lets the closed keypad go, so the next case opens with empty slots.
        Step(20);
    }
}

TEST_F(BonusWindowTest, EachCodeStartsItsSpecialBattleOnceAndLeavesThePage) {
    struct Case {
        const char* keys;
        int32_t level;
    };
    // The later cases reach a valid code by detours: "31407<7" drops the 7 and types it again, and
    // "<<72R40826" clears two wrong digits first.
    const Case cases[] = {{"31407", 4},  {"72913", 9},   {"40826", 14},
                          {"314077", 4}, {"31407<7", 4}, {"<<72R40826", 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // The previous case's launch closed both windows, so each case opens them again.
        WindowManager::Instance().OpenWindow(W::ToBattleWindow);
        WindowManager::Instance().OpenWindow(W::StickWindow);
        Open();
        launches.launches.clear();
        Type(c.keys);
        // A second tap lands while the close clip plays.
        ASSERT_TRUE(engine::UIAutomation::Tap(Key('!').gameObject()));
        Step();
        Type("!");
        // Both taps have landed by now, and the list must hold exactly one launch: chapter 2 with
        // the code's own level.
        EXPECT_EQ(launches.launches, (std::vector<Launch>{{2, c.level, true}}));
        Step(20);
        EXPECT_FALSE(OnScene(W::BonusWindow));
        EXPECT_FALSE(OnScene(W::ToBattleWindow));
        EXPECT_FALSE(OnScene(W::StickWindow));
    }
    // The repeated tap must not count as a wrong code either.
    EXPECT_TRUE(ShownTips().empty());
}

TEST_F(BonusWindowTest, AnyOtherInputShowsTheTipAndKeepsTheKeypad) {
    // Covers no digits, too few, a wrong code, and a valid code with its last two digits swapped.
    for (const char* keys : {"!", "3140!", "12345!", "31470!"}) {
        SCOPED_TRACE(keys);
        Open();
        // Takes all but the final '!', so "3140!" leaves "3140" to compare with the slots.
        const std::string typed(keys, std::string(keys).size() - 1);
        Type(keys);
        EXPECT_EQ(ShownTips(), WrongCodeTip());
        EXPECT_TRUE(OnScene(W::BonusWindow));
        EXPECT_EQ(Slots().substr(0, typed.size()), typed);
        WindowManager::Instance().CloseWindow(W::BonusWindow, false);
        // Without this wait the next case would find this tip beside its own.
        StepSeconds(3.0f);  // the tip goes
    }
    EXPECT_TRUE(launches.launches.empty());
    EXPECT_TRUE(OnScene(W::ToBattleWindow));
}

TEST_F(BonusWindowTest, ACodeInTheSettingsReplacesItsDefaultAndAnEmptyOneMatchesNothing) {
    SetCodes({{"bonusCode1", "11111"}, {"bonusCode2", ""}});
    Open();
    // The default of the replaced code must no longer work. The second entry resets the rejected
    // digits, so the button is tapped with blank slots.
    for (const char* keys : {"31407!", "R!"}) {
        SCOPED_TRACE(keys);
        Type(keys);
        EXPECT_EQ(ShownTips(), WrongCodeTip());
        StepSeconds(3.0f);
    }
    EXPECT_TRUE(launches.launches.empty());
    Type("R11111!");
    // The new code starts level 4, the battle its default 31407 starts.
    EXPECT_EQ(launches.launches, (std::vector<Launch>{{2, 4, true}}));
    EXPECT_TRUE(ShownTips().empty());
}

TEST_F(BonusWindowTest, AKeyWithoutALabelTypesNothing) {
    Open();
    // A key types the text of its label, not the digit in its object name, so with this label
    // blank "153" fills only two slots.
    Key('5').GetChild(0)->GetComponent<engine::Text>()->SetText("");
    Type("153");
    EXPECT_EQ(Slots(), "13___");
}

}  // namespace
