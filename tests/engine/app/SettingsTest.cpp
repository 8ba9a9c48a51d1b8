// The settings file: defaults for absent files and keys, typed values, environment overrides,
// bad files or values reported once with the defaults kept, and saved values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/app/Settings.h"
#include "support/EngineTest.h"

namespace {

using engine::LogLevel;
using engine::Settings;

// Settings is static state shared by the whole process, so the fixture reloads it before and after
// each test.
class SettingsTest : public testing_support::EngineTest {
protected:
    SettingsTest() { Settings::Reload(); }
    // The variables would outlive the test and override later ones, so they are removed before the
    // reload. The base fixture still exists here, as its destructor runs after this body.
    ~SettingsTest() override {
        unsetenv("QV_REMOTE_CONFIG_HOST");
        unsetenv("QV_WINDOW_WIDTH");
        Settings::Reload();
    }

    void WriteFile(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is
        // written out before Reload runs.
        std::ofstream(dataDir() / Settings::kFileName, std::ios::binary) << text;
        Settings::Reload();
    }

    std::string ReadFile() {
        std::ifstream in(dataDir() / Settings::kFileName, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SettingsTest, WithoutAFileEverySettingIsItsDefault) {
    EXPECT_EQ(Settings::GetString("remoteConfigHost"), "");
    EXPECT_EQ(Settings::GetString("adRewardId", "fallback"), "fallback");
    EXPECT_EQ(Settings::GetInt("windowWidth", 720), 720);
    // A missing file is a normal state and raises no warning.
    EXPECT_EQ(CountLog(LogLevel::Warning), 0);
}

TEST_F(SettingsTest, TheFileGivesTypedValuesAndAWrongTypeKeepsTheDefaultReportedOnce) {
    WriteFile(R"({"remoteConfigHost": "config.example:8443", "windowWidth": 1080,
                  "volume": 0.5, "fullScreen": true, "windowHeight": "tall",
                  "big": 3000000000})");
    EXPECT_EQ(Settings::GetString("remoteConfigHost"), "config.example:8443");
    EXPECT_EQ(Settings::GetInt("windowWidth", 720), 1080);
    EXPECT_FLOAT_EQ(Settings::GetFloat("volume", 1.0f), 0.5f);
    EXPECT_TRUE(Settings::GetBool("fullScreen", false));
    EXPECT_EQ(Settings::GetInt("windowHeight", 1280), 1280);
    // Asked again on purpose: the count of 1 below shows that the repeat stays quiet.
    EXPECT_EQ(Settings::GetInt("windowHeight", 1280), 1280);
    // 3000000000 is above 2147483647, the largest 32-bit int, so the default is returned rather
    // than a wrapped number.
    EXPECT_EQ(Settings::GetInt("big", 7), 7) << "out of the int range";
    EXPECT_EQ(Settings::GetString("windowWidth", "x"), "x");
    EXPECT_EQ(CountLog(LogLevel::Warning, "windowHeight"), 1);
}

TEST_F(SettingsTest, AnEnvironmentVariableOverridesTheFile) {
    EXPECT_EQ(Settings::EnvironmentName("remoteConfigHost"), "QV_REMOTE_CONFIG_HOST");
    WriteFile(R"({"remoteConfigHost": "file.example", "windowWidth": 1080})");
    // Both variables are set after WriteFile has reloaded, and the reads below see them with no
    // further Reload.
    setenv("QV_REMOTE_CONFIG_HOST", "env.example", 1);
    setenv("QV_WINDOW_WIDTH", "wide", 1);
    EXPECT_EQ(Settings::GetString("remoteConfigHost"), "env.example");
    // The result is the caller's 720, not the file's 1080: a bad override does not fall back to
    // the file.
    EXPECT_EQ(Settings::GetInt("windowWidth", 720), 720) << "a bad override keeps the default";
    EXPECT_EQ(CountLog(LogLevel::Warning, "QV_WINDOW_WIDTH"), 1);
}

TEST_F(SettingsTest, AFileThatIsNoJsonObjectIsReportedOnceAndEveryDefaultHolds) {
    // An object cut short, valid JSON of another kind, and an empty file.
    for (const char* text : {"{\"remoteConfigHost\": ", "[1, 2]", ""}) {
        SCOPED_TRACE(text);
        // Cleared before the file is written, so the count covers this text alone; the two reads
        // together give one warning.
        ClearLog();
        WriteFile(text);
        EXPECT_EQ(Settings::GetString("remoteConfigHost", "none"), "none");
        EXPECT_EQ(Settings::GetInt("windowWidth", 720), 720);
        EXPECT_EQ(CountLog(LogLevel::Warning, "not a readable JSON object"), 1);
    }
}

TEST_F(SettingsTest, ASavedValueIsReadBackAndEveryOtherKeyIsKept) {
    EXPECT_TRUE(Settings::SetInt("windowWidth", 500)) << "without a file, one is made";
    WriteFile(R"({"remoteConfigHost": "file.example", "windowWidth": 1080})");
    EXPECT_TRUE(Settings::SetInt("windowWidth", 600));
    EXPECT_TRUE(Settings::SetInt("windowHeight", 900));
    // The saved value is visible before any Reload.
    EXPECT_EQ(Settings::GetInt("windowWidth", 720), 600);
    Settings::Reload();
    // Comparing parsed JSON makes key order and spacing in the saved file irrelevant.
    const nlohmann::json saved = nlohmann::json::parse(ReadFile());
    EXPECT_EQ(saved, nlohmann::json::parse(R"({"remoteConfigHost": "file.example",
                                               "windowWidth": 600, "windowHeight": 900})"));
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "settings.json.tmp"));
}

TEST_F(SettingsTest, AFileThatIsNoJsonObjectIsNeverOverwritten) {
    WriteFile("{\"remoteConfigHost\": ");
    EXPECT_FALSE(Settings::SetInt("windowWidth", 600));
    // The refused save leaves the text byte for byte as it was.
    EXPECT_EQ(ReadFile(), "{\"remoteConfigHost\": ");
    EXPECT_EQ(CountLog(LogLevel::Warning, "is not saved"), 1);
}

}  // namespace
