// Loading the configuration data file through the streaming-assets GET: a good file reaches
// configData and runs the continuation once; a file that cannot be used logs one error naming
// the file and the reason, and the continuation never runs.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "core/data/ConfigReader.h"
#include "engine/core/GameObject.h"
#include "engine/serial/Serialization.h"
#include "game/data/ConfigTables.h"
#include "game/services/ServicesTest.h"

namespace {

// A test puts game.bin in place, calls Load and then steps frames, because the load finishes
// during frames and not inside the call. The count in calls_ tells whether the continuation ran,
// and how often.
class ConfigReaderTest : public ServicesTest {
protected:
    // Writes `bytes` as the streaming assets' game.bin.
    void WriteGameBin(const std::vector<uint8_t>& bytes) {
        const std::filesystem::path file = ConfigReader::ConfigFilePath();
        // An output stream does not create directories, and the failure cases delete the whole
        // StreamingAssets folder between runs.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a load starts.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    // Gives an empty vector when the fixture does not compile. CompileFixture has already reported
    // the errors by then.
    std::vector<uint8_t> FixtureBytes() {
        const auto data = config_test::CompileFixture(dataDir() / "tables");
        return data ? engine::serial::Serialize(*data) : std::vector<uint8_t>{};
    }

    // The continuation captures this fixture, so it must not run after the test has ended.
    void Load() {
        ConfigReader::LoadConfigData(
            ConfigReader::NoParamCallback(engine::CallbackToken{this, 1}, [this] { ++calls_; }));
    }

    int calls_ = 0;
};

TEST_F(ConfigReaderTest, LoadsTheFileAndRunsTheCallbackOnce) {
    WriteGameBin(FixtureBytes());
    Load();
    engine::GameObject* instance = Find("LoadConfigInstance");
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(instance->persistent());
    const auto* helper = instance->GetComponent<ConfigReader::ConfigReaderHelper>();
    ASSERT_NE(helper, nullptr);
    // Nothing has arrived yet: the call has set up the object and its helper, but no frame has
    // run.
    EXPECT_EQ(calls_, 0);
    EXPECT_EQ(ConfigReader::configData, nullptr);

    // The extra frames also show that the continuation does not run again once the load is done.
    Step(10);
    EXPECT_EQ(calls_, 1);
    ASSERT_NE(ConfigReader::configData, nullptr);
    EXPECT_FALSE(ConfigReader::loadFailed());
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
    EXPECT_EQ(ConfigReader::configData->Table_Soldier.at(0)->id, 1001);
    // The source table spells the break as a backslash and an n. The compiler turned it into a
    // real line break, which survives the file.
    EXPECT_EQ(ConfigReader::configData->Table_Language.at(1)->simpChinese, "第一行\n第二行");
    EXPECT_TRUE(helper->request->isDone());
    EXPECT_NE(Find("LoadConfigInstance"), nullptr);
}

TEST_F(ConfigReaderTest, AFileThatCannotBeUsedLogsOneErrorAndDoesNotCallBack) {
    const std::vector<uint8_t> good = FixtureBytes();
    // Stops here if the fixture did not compile, since the value() call below needs a stream that
    // can be read.
    ASSERT_FALSE(good.empty());
    auto withNullRow = engine::serial::Deserialize<ConfigData>(good).value();
    // The fixture has one chapter at index 0, so the null row lands at index 1, the row named in
    // the expected reason.
    withNullRow->Table_Chapter.push_back(nullptr);
    Table_Item notConfig;
    ConfigData incomplete;
    // With items as the sole filled table, the check reports the empty Table_Constvar.
    incomplete.Table_Item = {std::make_shared<Table_Item>()};

    struct Case {
        const char* name;
        std::optional<std::vector<uint8_t>> bytes;  // none: no file
        const char* reason;
    };
    // The garbage, truncated and other-root streams fail while being read. The last two read back
    // as a ConfigData and are refused by the table checks instead.
    const Case cases[] = {
        {"missing", std::nullopt, "game.bin: "},
        {"garbage", std::vector<uint8_t>{'n', 'o', 't', ' ', 'n', 'r', 'b', 'f'},
         "the data is damaged at byte"},
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2),
         "the data is damaged at byte"},
        {"another root", engine::serial::Serialize(notConfig), "the data is damaged at byte"},
        {"incomplete tables", engine::serial::Serialize(incomplete),
         "the tables are not usable: Table_Constvar: row 0 is missing"},
        {"a null row", engine::serial::Serialize(*withNullRow),
         "the tables are not usable: Table_Chapter row 1: the row is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SingletonRegistry::ResetAll();
        // Removes the file of the case before. Otherwise the case without a file would find an old
        // one.
        std::filesystem::remove_all(dataDir() / "StreamingAssets");
        if (c.bytes) WriteGameBin(*c.bytes);
        ClearLog();
        calls_ = 0;

        Load();
        Step(10);
        EXPECT_EQ(calls_, 0);
        EXPECT_EQ(ConfigReader::configData, nullptr);
        EXPECT_TRUE(ConfigReader::loadFailed());
        // The three counts work together: there is one error in total, one with the path and one
        // with the reason, so a single message carries both.
        EXPECT_EQ(CountLog(engine::LogLevel::Error), 1);
        EXPECT_EQ(CountLog(engine::LogLevel::Error, "Cannot load the configuration data file " +
                                                        ConfigReader::ConfigFilePath() + ": "),
                  1);
        EXPECT_EQ(CountLog(engine::LogLevel::Error, c.reason), 1) << ConfigReader::loadError();
    }
}

}  // namespace
