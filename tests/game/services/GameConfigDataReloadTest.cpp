// Start-up's filling of the text and buff dictionaries walks both tables in one loop: each
// dictionary takes every row of its own table and closes on that table's last row, whichever
// table is longer; an empty table closes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data/BuffConfigModel.h"
#include "core/data/ConfigData.h"
#include "core/data/ConfigReader.h"
#include "core/data/LanguageConfigModel.h"
#include "core/services/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/services/ServicesTest.h"

namespace {

class GameConfigDataReloadTest : public ServicesTest {
protected:
    // The tables sit in a static pointer, so they are dropped here to keep them from the next
    // test. The base destructor resets the singletons after this body.
    ~GameConfigDataReloadTest() override { ConfigReader::configData.reset(); }

    // Ids run from 1 to the count, so Tables(3, 5) holds texts 1 to 3 and buffs 1 to 5. A count of
    // 0 leaves that table empty.
    static std::shared_ptr<ConfigData> Tables(int32_t texts, int32_t buffs) {
        auto data = std::make_shared<ConfigData>();
        for (int32_t id = 1; id <= texts; ++id) {
            auto row = std::make_shared<Table_Language>();
            row->id = id;
            data->Table_Language.push_back(row);
        }
        for (int32_t id = 1; id <= buffs; ++id) {
            auto row = std::make_shared<Table_Buff>();
            row->id = id;
            data->Table_Buff.push_back(row);
        }
        return data;
    }
};

TEST_F(GameConfigDataReloadTest, EachDictionaryTakesItsWholeTableAndClosesOnItsLastRow) {
    struct Case {
        int32_t texts;
        int32_t buffs;
    };
    for (const Case c : {Case{3, 5}, Case{5, 3}, Case{4, 4}, Case{0, 2}, Case{2, 0}, Case{0, 0}}) {
        SCOPED_TRACE(std::to_string(c.texts) + " texts, " + std::to_string(c.buffs) + " buffs");
        // Dictionaries closed by the previous case would refuse the new rows, so each case starts
        // from fresh singletons. The tables must be in place before the reload reads them.
        SingletonRegistry::ResetAll();
        ConfigReader::configData = Tables(c.texts, c.buffs);
        engine::GameObject& launch = engine::GameObject::Create("Launch");
        launch.AddComponent<Game>().ConfigDataReload();

        LanguageConfigModel& texts = LanguageConfigModel::Instance();
        BuffConfigModel& buffs = BuffConfigModel::Instance();
        EXPECT_EQ(texts.langConfigDic.size(), static_cast<size_t>(c.texts));
        EXPECT_EQ(buffs.buffConfigDic.size(), static_cast<size_t>(c.buffs));
        EXPECT_EQ(texts.isInit, c.texts > 0);
        EXPECT_EQ(buffs.isInit, c.buffs > 0);
        // A closed dictionary takes no further row.
        texts.Add(Tables(c.texts + 1, 0)->Table_Language.back(), false);
        // The extra row's id is one past the table's last, for example 4 after three rows, so it
        // can't be mistaken for a duplicate key.
        buffs.Add(Tables(0, c.buffs + 1)->Table_Buff.back(), false);
        // The comparison adds 1 only for an empty table: 3 texts stay at 3, while 0 texts become 1
        // because that dictionary is still open.
        EXPECT_EQ(texts.langConfigDic.size(), static_cast<size_t>(c.texts + (c.texts == 0)));
        EXPECT_EQ(buffs.buffConfigDic.size(), static_cast<size_t>(c.buffs + (c.buffs == 0)));
        engine::Object::Destroy(&launch);
        Step();
    }
}

}  // namespace
