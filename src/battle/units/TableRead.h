// TableRead: one entry of a configuration table column by index. An index outside the column is
// clamped to it and logged once per column name; an empty column gives the type's zero.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/units/LogOnce.h"

class TableRead {
public:
    template <class T>
    static T At(const std::vector<T>& column, int32_t index, std::string_view columnName) {
        const auto size = static_cast<int32_t>(column.size());
        if (index >= 0 && index < size) return column[static_cast<size_t>(index)];
        LogOnce::Error(columnName, std::string(columnName) + ": no entry " + std::to_string(index) +
                                       " of " + std::to_string(size) + ", the nearest is used");
        if (size == 0) return T{};
        return column[static_cast<size_t>(std::clamp(index, 0, size - 1))];
    }
};
