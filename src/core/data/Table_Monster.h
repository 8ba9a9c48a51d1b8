// Table_Monster: one enemy kind; each array holds one value per chapter (index chapter - 1).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/serial/Reflection.h"

class Table_Monster {
public:
    int32_t id = 0;
    int32_t name = 0;  // text id
    std::vector<int32_t> atk;
    std::vector<int32_t> hp;
    std::vector<float> speed;
    std::vector<float> param;

    // Read-only views of the fields.
    int32_t Id() const { return id; }
    int32_t Name() const { return name; }
    const std::vector<int32_t>& Atk() const { return atk; }
    const std::vector<int32_t>& Hp() const { return hp; }
    const std::vector<float>& Speed() const { return speed; }
    const std::vector<float>& Param() const { return param; }
};
QV_SERIAL_CLASS(Table_Monster, "Table_Monster", id, name, atk, hp, speed, param);
