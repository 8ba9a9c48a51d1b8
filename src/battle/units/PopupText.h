// PopupText: the numbers of the battle's pop-up texts. A number shown is the ceiling of a float
// product or difference; it is rounded to 4 decimals first, so that single-precision noise
// (0.15 x 100 = 15.0000006) does not raise it by one.
#pragma once

#include <cstdint>
#include <string>

class PopupText {
public:
    // The smallest integer not below `value` rounded to 4 decimals.
    static int32_t Ceil(double value);
    // "+n" for n > 0, else n itself ("-11", "0").
    static std::string Signed(int32_t n);
};
