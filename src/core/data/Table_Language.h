// Table_Language: one text in Simplified Chinese and English, looked up by id.
#pragma once

#include <cstdint>
#include <string>

#include "engine/serial/Reflection.h"

class Table_Language {
public:
    int32_t id = 0;
    std::string simpChinese;
    std::string english;

    // Read-only views of the fields.
    int32_t Id() const { return id; }
    const std::string& SimpChinese() const { return simpChinese; }
    const std::string& English() const { return english; }
};
QV_SERIAL_CLASS(Table_Language, "Table_Language", id, simpChinese, english);
