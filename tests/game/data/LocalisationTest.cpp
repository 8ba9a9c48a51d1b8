// Texts by id: English before L.Init, the player's language (always Simplified Chinese) after
// it, rows stored only while the player controller is at Login, and a missing id logged with the
// fixed message and answered with an empty text.
#include <gtest/gtest.h>

#include "core/data/ConfigReader.h"
#include "core/data/L.h"
#include "core/data/LanguageConfigModel.h"
#include "core/data/PlayerCtr.h"
#include "game/data/ConfigTables.h"
#include "game/services/ServicesTest.h"

namespace {

std::shared_ptr<Table_Language> Text(int32_t id, std::string simpChinese, std::string english) {
    auto row = std::make_shared<Table_Language>();
    row->id = id;
    row->simpChinese = std::move(simpChinese);
    row->english = std::move(english);
    return row;
}

class LocalisationTest : public ServicesTest {
protected:
    // Start-up's order: the configuration, its texts while the controller is at Login, then
    // the player; L.Init follows.
    void StartWith(std::vector<std::shared_ptr<Table_Language>> rows) {
        ConfigReader::configData = config_test::CompileFixture(dataDir() / "tables");
        for (size_t i = 0; i < rows.size(); ++i) model.Add(rows[i], i + 1 == rows.size());
        PlayerCtr::Instance().Init();
    }

    LanguageConfigModel& model = LanguageConfigModel::Instance();
};

TEST_F(LocalisationTest, AnswersEnglishBeforeInitAndThePlayersLanguageFromThenOn) {
    StartWith({Text(1009, "金币不足", "Not enough gold")});
    EXPECT_EQ(L::curLang, LanguageMode::English);
    EXPECT_EQ(L::G(1009), "Not enough gold");

    // A saved player whose language is English still reads Simplified Chinese.
    PlayerCtr::Instance().GetCurPlayerInfo()->RefreshLanguage(LanguageMode::English);
    L::Init();
    EXPECT_TRUE(L::isInit);
    EXPECT_EQ(L::curLang, LanguageMode::SimpChinese);
    EXPECT_EQ(L::G(1009), "金币不足");
    EXPECT_EQ(model.GetLangConfig(1009, LanguageMode::TradChinese), "金币不足");
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 0);
}

TEST_F(LocalisationTest, AMissingIdLogsTheFixedMessageAndGivesNoText) {
    StartWith({Text(1009, "金币不足", "Not enough gold")});
    L::Init();
    EXPECT_EQ(L::G(4242), "");
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 1);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "没有找到4242这个语言的基础信息  请检查配置档"), 1);
}

TEST_F(LocalisationTest, ALaterRowOfTheSameIdReplacesTheFirstUntilClosed) {
    model.Add(Text(1001, "旧", "old"), false);
    model.Add(Text(1001, "新", "new"), false);
    model.Add(Text(1002, "二", "two"), true);
    model.Add(Text(1003, "三", "three"), true);
    model.Add(Text(1002, "改", "changed"), false);
    EXPECT_EQ(model.langConfigDic.size(), 2u);
    EXPECT_EQ(model.GetLangConfig(1001, LanguageMode::SimpChinese), "新");
    EXPECT_EQ(model.GetLangConfig(1002, LanguageMode::SimpChinese), "二");
}

TEST_F(LocalisationTest, RowsAddedOutsideLoginAreNotStoredButStillClose) {
    StartWith({});
    ASSERT_NE(PlayerCtr::Instance().GetCurStage(), PlayerCurStage::Login);
    model.Add(Text(1001, "一", "one"), true);
    EXPECT_TRUE(model.langConfigDic.empty());
    EXPECT_TRUE(model.isInit);
}

TEST_F(LocalisationTest, InitWithoutAPlayerLogsAndKeepsEnglish) {
    model.Add(Text(1009, "金币不足", "Not enough gold"), true);
    L::Init();
    EXPECT_EQ(L::curLang, LanguageMode::English);
    EXPECT_EQ(CountLog(engine::LogLevel::Error, "no current player"), 1);
    EXPECT_EQ(L::G(1009), "Not enough gold");
}

}  // namespace
