// BuffConfigModel: the battle buffs of the configuration data by id, filled once at start-up and
// read-only once closed. Lookups hand out copies, which callers may change freely.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/Table_Buff.h"
#include "core/services/Singleton.h"
#include "engine/serial/Dictionary.h"

class BuffConfigModel : public Singleton<BuffConfigModel> {
public:
    // The rows of the loaded data by id, in the order they were first added.
    engine::serial::Dictionary<int32_t, std::shared_ptr<Table_Buff>> buffConfigDic;
    // Set once the last row has been added; later adds are ignored.
    bool isInit = false;

    // Stores `curBuff` under its id (replacing a row of the same id); `isFinished` closes the
    // model. Ignored once closed.
    void Add(std::shared_ptr<Table_Buff> curBuff, bool isFinished);
    // A copy of the buff `id`. An id that is not stored is the caller's error: throws
    // std::out_of_range.
    Table_Buff GetBuffCfgById(int32_t id) const;
    // A copy of every stored row whose buffQua equals an entry of `qua`, once per such entry, in
    // the order of the rows.
    std::vector<Table_Buff> GetBuffCfgByQua(const std::vector<int32_t>& qua) const;
};
