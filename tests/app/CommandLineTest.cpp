/*
 * Checks how command-line flags are parsed and how a script is loaded and stepped frame by frame.
 * The flag tests compare the parsed values or the exact error text. The script tests write a small
 * file through WriteScript, load it into a ScriptRunner and call Step once per simulated frame.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/CommandLine.h"
#include "app/ScriptRunner.h"

namespace {

struct FlagCase {
    std::vector<std::string> args;
    bool ok;
    std::string error;
};

// gtest finds this by argument-dependent lookup, so it must stay in FlagCase's namespace; without
// it a failing case would be printed as raw bytes.
void PrintTo(const FlagCase& c, std::ostream* out) {
    *out << '"';
    for (const std::string& a : c.args) *out << a << ' ';
    *out << '"';
}

class CommandLineTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(CommandLineTest, ParsesOrNamesTheBadFlag) {
    const FlagCase& c = GetParam();
    std::string error;
    const auto parsed = CommandLine::Parse(c.args, error);
    EXPECT_EQ(parsed.has_value(), c.ok);
    EXPECT_EQ(error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, CommandLineTest,
    ::testing::Values(FlagCase{{}, true, ""},
                      FlagCase{{"--headless", "--frames", "120", "--seed", "7", "--data-dir", "d",
                                "--assets", "a", "--log", "l", "--script", "s", "--scene", "t"},
                               true,
                               ""},
                      FlagCase{{"--frames"}, false, "flag --frames needs a value"},
                      FlagCase{{"--scene"}, false, "flag --scene needs a value"},
                      FlagCase{{"--frames", "-1"}, false, "bad value '-1' for --frames"},
                      FlagCase{{"--frames", "12x"}, false, "bad value '12x' for --frames"},
                      FlagCase{{"--seed", "abc"}, false, "bad value 'abc' for --seed"},
                      FlagCase{{"--fullscreen"}, false, "unknown flag '--fullscreen'"}));

TEST(CommandLine, KeepsTheValues) {
    std::string error;
    const auto cl = CommandLine::Parse(
        {"--headless", "--frames", "5", "--seed", "9", "--scene", "TestScene"}, error);
    ASSERT_TRUE(cl);
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->frames, 5);
    EXPECT_EQ(cl->seed, 9u);
    EXPECT_EQ(cl->sceneName, "TestScene");
}

// One file per test, so tests running in parallel do not share it.
std::string WriteScript(const std::string& text) {
    const std::string path = ::testing::TempDir() +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             ".txt";
    // The temporary stream is closed at the end of this statement, so the text is written out
    // before the path is returned.
    std::ofstream(path) << text;
    return path;
}

TEST(ScriptRunner, WaitLetsTheNextCommandRunNFramesLater) {
    ScriptRunner runner;
    int marks = 0;
    std::vector<int> frames;
    runner.AddCommand("mark", [&](const std::vector<std::string>&) -> std::optional<std::string> {
        ++marks;
        return std::nullopt;
    });
    // Frame 0 runs mark and starts the wait, frames 1 and 2 add nothing, and frame 3 runs mark and
    // quit in one Step: marks reads 1, 1, 1, 2 and the loop ends after four of its ten frames.
    ASSERT_FALSE(runner.Load(WriteScript("# comment\nmark\nwait 3\n\nmark\nquit\n")));
    for (int frame = 0; frame < 10 && !runner.quit(); ++frame) {
        runner.Step();
        frames.push_back(marks);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 1, 1, 2}));
    EXPECT_TRUE(runner.quit());
}

TEST(ScriptRunner, ReportsUnknownCommandsAndFailures) {
    ScriptRunner runner;
    const std::string path = WriteScript("wait 1\njump\n");
    // An unknown command is caught by Load, which names the path and line; a wrong argument count
    // passes Load and shows only when Step runs the line.
    EXPECT_EQ(runner.Load(path).value_or(""), path + ":2: unknown command 'jump'");
    ScriptRunner failing;
    ASSERT_FALSE(failing.Load(WriteScript("wait 1 2\n")));
    failing.Step();
    EXPECT_EQ(failing.error(), "script line 1: wait needs one frame count");
    EXPECT_TRUE(failing.finished());
}

}  // namespace
