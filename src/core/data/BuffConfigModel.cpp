/*
 * Rows are kept as shared pointers until isInit closes the model, and both lookups copy the row
 * itself, so a caller's changes never reach the stored one.
 */
#include "core/data/BuffConfigModel.h"

#include <stdexcept>
#include <string>
#include <utility>

void BuffConfigModel::Add(std::shared_ptr<Table_Buff> curBuff, bool isFinished) {
    if (isInit) return;
    const int32_t id = curBuff->id;
    buffConfigDic[id] = std::move(curBuff);
    // Set after storing, so the row that closes the model is itself kept.
    if (isFinished) isInit = true;
}

Table_Buff BuffConfigModel::GetBuffCfgById(int32_t id) const {
    const std::shared_ptr<Table_Buff>* row = buffConfigDic.find(id);
    if (!row) throw std::out_of_range("BuffConfigModel: no buff with id " + std::to_string(id));
    return **row;
}

std::vector<Table_Buff> BuffConfigModel::GetBuffCfgByQua(const std::vector<int32_t>& qua) const {
    std::vector<Table_Buff> buffs;
    for (const auto& [id, row] : buffConfigDic) {
        for (const int32_t quality : qua) {
            // With qua {2, 2}, each row of quality 2 is returned twice.
            if (quality == row->buffQua) buffs.push_back(*row);
        }
    }
    return buffs;
}
