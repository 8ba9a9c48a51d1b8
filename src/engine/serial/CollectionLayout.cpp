/*
 * Computes collection sizes by replaying growth from empty rather than rounding the count up
 * directly. The dictionary size depends on the whole chain of doublings, since each step starts
 * from the prime before it.
 */
#include "engine/serial/CollectionLayout.h"

#include <algorithm>
#include <array>

namespace engine::serial {
namespace {

// The reference serialiser's table of bucket counts; beyond it, primes are searched.
constexpr std::array<int32_t, 72> kPrimes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,
    71,      89,      107,     131,     163,     197,     239,     293,     353,
    431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
    62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
    324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
    1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

bool IsPrime(int64_t candidate) {
    if (candidate % 2 == 0) return candidate == 2;
    for (int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
        if (candidate % divisor == 0) return false;
    }
    return true;
}

int64_t NextPrime(int64_t min) {
    auto it = std::lower_bound(kPrimes.begin(), kPrimes.end(), min);
    if (it != kPrimes.end()) return *it;
    // Setting the low bit starts at an odd number, so steps of two skip the even ones. Primes one
    // above a multiple of 101 are passed over.
    for (int64_t candidate = min | 1;; candidate += 2) {
        if (IsPrime(candidate) && (candidate - 1) % 101 != 0) return candidate;
    }
}

}  // namespace

int32_t ListCapacity(size_t count) {
    if (count == 0) return 0;
    size_t capacity = 4;
    while (capacity < count) capacity *= 2;
    return static_cast<int32_t>(capacity);
}

int32_t DictionaryHashSize(size_t count) {
    if (count == 0) return 0;
    int64_t size = 3;
    while (size < static_cast<int64_t>(count)) size = NextPrime(2 * size);
    return static_cast<int32_t>(size);
}

}  // namespace engine::serial
