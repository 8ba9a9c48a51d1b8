// LanguageConfigModel: the texts of the configuration data by text id, filled once at start-up
// and read-only once closed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/data/LanguageMode.h"
#include "core/data/Table_Language.h"
#include "core/services/Singleton.h"
#include "engine/serial/Dictionary.h"

class LanguageConfigModel : public Singleton<LanguageConfigModel> {
public:
    engine::serial::Dictionary<int32_t, std::shared_ptr<Table_Language>> langConfigDic;
    // Set once the last row has been added; later adds are ignored.
    bool isInit = false;

    // While the player controller is at Login, stores `langConfig` under its id (replacing a row
    // of the same id); `isFinished` closes the model. Ignored once closed.
    void Add(std::shared_ptr<Table_Language> langConfig, bool isFinished);
    // The text of `id`: Simplified Chinese for SimpChinese and TradChinese, else English. An id
    // that is not stored logs an error and gives an empty text.
    const std::string& GetLangConfig(int32_t id, LanguageMode curLang) const;
};
