// The buff lookups: rows by id with the later of two equal ids kept, copies that callers may
// change, and the quality query that repeats rows for a repeated quality.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/data/BuffConfigModel.h"
#include "game/services/ServicesTest.h"

namespace {

// Only id, quality and value vary between rows. The name follows from the id, so row 1 carries
// 17001, which the copy test checks.
std::shared_ptr<Table_Buff> Buff(int32_t id, int32_t quality, float value) {
    auto row = std::make_shared<Table_Buff>();
    row->id = id;
    row->name = 17000 + id;
    row->buffType = 3;
    row->buffNum = value;
    row->buffQua = quality;
    row->priceNum = 1;
    return row;
}

class BuffConfigModelTest : public ServicesTest {
protected:
    BuffConfigModel& model = BuffConfigModel::Instance();
};

TEST_F(BuffConfigModelTest, ASecondRowOfTheSameIdReplacesTheFirstUntilClosed) {
    model.Add(Buff(1, 1, 0.1f), false);
    model.Add(Buff(2, 2, 0.2f), false);
    // This row reuses id 1 and also closes the model with its true flag, so it is still stored
    // while the row after it is dropped.
    model.Add(Buff(1, 3, 0.5f), true);
    model.Add(Buff(3, 1, 0.3f), false);
    EXPECT_TRUE(model.isInit);
    // Four rows went in, but ids 1 and 2 remain. Key 1 is still at position 0, so the replacement
    // took over the place of the first row instead of moving to the end.
    ASSERT_EQ(model.buffConfigDic.size(), 2u);
    EXPECT_EQ(model.buffConfigDic.KeyAt(0), 1);
    EXPECT_EQ(model.GetBuffCfgById(1).buffNum, 0.5f);
    EXPECT_EQ(model.GetBuffCfgById(1).buffQua, 3);
    EXPECT_THROW(model.GetBuffCfgById(3), std::out_of_range);
}

TEST_F(BuffConfigModelTest, ChangingACopyDoesNotChangeTheNext) {
    model.Add(Buff(1, 1, 0.1f), true);
    Table_Buff copy = model.GetBuffCfgById(1);
    copy.buffNum = 9;
    copy.id = 7;
    const Table_Buff next = model.GetBuffCfgById(1);
    EXPECT_NE(copy.buffNum, next.buffNum);
    EXPECT_EQ(next.buffNum, 0.1f);
    EXPECT_EQ(next.id, 1);
    EXPECT_EQ(next.name, 17001);
    EXPECT_EQ(next.priceNum, 1.0f);
}

TEST_F(BuffConfigModelTest, QualityQueryWalksTheRowsOncePerListedQuality) {
    model.Add(Buff(1, 1, 0.1f), false);
    model.Add(Buff(2, 2, 0.2f), false);
    model.Add(Buff(3, 1, 0.3f), true);
    // Keeps the order and the repeats of the result, so the expectations below check both.
    const auto ids = [&](const std::vector<int32_t>& qualities) {
        std::vector<int32_t> out;
        for (const Table_Buff& buff : model.GetBuffCfgByQua(qualities)) out.push_back(buff.id);
        return out;
    };
    EXPECT_TRUE(ids({}).empty());
    // The rows form the outer walk and the listed qualities the inner one. Rows 1 and 3 have
    // quality 1, so listing it twice gives 1, 1, 3, 3 and not 1, 3, 1, 3.
    EXPECT_EQ(ids({1, 1}), (std::vector<int32_t>{1, 1, 3, 3}));
    // The order of the qualities does not matter here: 2 comes first in the list, yet row 1 still
    // leads.
    EXPECT_EQ(ids({2, 1}), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(ids({4}).empty());

    std::vector<Table_Buff> copies = model.GetBuffCfgByQua({2});
    copies[0].buffNum = 5;
    EXPECT_EQ(model.GetBuffCfgById(2).buffNum, 0.2f);
}

}  // namespace
