/*
 * Keeps the current text language as static state and resolves text ids against it: the language
 * is copied from the current player, then passed with each lookup to LanguageConfigModel.
 */
#include "core/data/L.h"

#include "core/data/LanguageConfigModel.h"
#include "core/data/PlayerCtr.h"
#include "core/services/SingletonRegistry.h"
#include "engine/log/Log.h"

namespace {
// Tests start each run of the game from the state before Init.
const bool kResetRegistered = [] {
    SingletonRegistry::Register([] {
        L::curLang = LanguageMode::English;
        L::isInit = false;
    });
    return true;
}();
}  // namespace

void L::Init() {
    if (isInit) return;
    // Set before the player is read, so a failed first attempt is not repeated by Init;
    // RefreshLang has to be called then.
    isInit = true;
    RefreshLang();
}

void L::RefreshLang() {
    const std::shared_ptr<PlayerModel> player = PlayerCtr::Instance().GetCurPlayerInfo();
    if (!player) {
        engine::Log::Error("L: there is no current player to take the language from");
        return;
    }
    curLang = player->GetCurLanguage();
}

const std::string& L::G(int32_t wordId) {
    return LanguageConfigModel::Instance().GetLangConfig(wordId, curLang);
}
