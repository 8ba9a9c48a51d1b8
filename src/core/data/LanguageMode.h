// LanguageMode: the language of the texts looked up by id. The saved value is a plain 32-bit
// integer, so the ASCII names here never reach a file.
#pragma once

#include <cstdint>

enum class LanguageMode : int32_t {
    English = 0,
    SimpChinese = 1,  // 简体中文
    TradChinese = 2,  // 繁体中文
};
