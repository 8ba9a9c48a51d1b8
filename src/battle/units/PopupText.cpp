/*
 * Turns battle numbers into pop-up values: 2.00004 rounds to 2 and stays 2, while 2.0001 gives 3.
 */
#include "battle/units/PopupText.h"

#include <cmath>

int32_t PopupText::Ceil(double value) {
    constexpr double kScale = 10000.0;
    return static_cast<int32_t>(std::ceil(std::round(value * kScale) / kScale));
}

std::string PopupText::Signed(int32_t n) {
    return n > 0 ? "+" + std::to_string(n) : std::to_string(n);
}
