// The storage sizes the reference serialiser's collections have after being filled one Add at a
// time from empty: a list's array capacity and a dictionary's bucket count (its HashSize).
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::serial {

// 0, then 4, 8, 16, ...: the smallest such capacity that holds `count` items.
int32_t ListCapacity(size_t count);

// 0 for an empty dictionary; else 3, growing to the next prime after twice the size whenever an
// Add finds the buckets full (3, 7, 17, 37, 89, 197, ...).
int32_t DictionaryHashSize(size_t count);

}  // namespace engine::serial
