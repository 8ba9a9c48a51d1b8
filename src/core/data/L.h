// L: localised texts by text id, in the current language. Before Init the language is English;
// from Init on it is the player's, which always reads as Simplified Chinese.
#pragma once

#include <cstdint>
#include <string>

#include "core/data/LanguageMode.h"

class L {
public:
    static inline LanguageMode curLang = LanguageMode::English;
    static inline bool isInit = false;

    // Once per run (later calls do nothing): takes the current player's language.
    static void Init();
    // Takes the current player's language again; without a current player it logs an error and
    // keeps the language.
    static void RefreshLang();
    // The text of `wordId` (LanguageConfigModel::GetLangConfig with curLang).
    static const std::string& G(int32_t wordId);
};
