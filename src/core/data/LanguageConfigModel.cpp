/*
 * Stores language rows by id until the last one arrives, and answers lookups with one of two text
 * columns of the row.
 */
#include "core/data/LanguageConfigModel.h"

#include <utility>

#include "core/data/PlayerCtr.h"
#include "engine/log/Log.h"

void LanguageConfigModel::Add(std::shared_ptr<Table_Language> langConfig, bool isFinished) {
    if (isInit) return;
    if (PlayerCtr::Instance().GetCurStage() == PlayerCurStage::Login) {
        const int32_t id = langConfig->id;
        langConfigDic[id] = std::move(langConfig);
    }
    // Outside the stage check: the last row closes the model even when it was not stored.
    if (isFinished) isInit = true;
}

const std::string& LanguageConfigModel::GetLangConfig(int32_t id, LanguageMode curLang) const {
    // Static, so that the returned reference outlives the call.
    static const std::string none;
    const std::shared_ptr<Table_Language>* row = langConfigDic.find(id);
    if (!row) {
        engine::Log::Error("没有找到" + std::to_string(id) + "这个语言的基础信息  请检查配置档");
        return none;
    }
    return curLang == LanguageMode::English ? (*row)->english : (*row)->simpChinese;
}
