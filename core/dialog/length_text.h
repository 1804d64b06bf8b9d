// The texts of the length cells: full, half or quarter wavelength of a row's
// frequency in one unit, or the time sound takes over that distance.
#pragma once

#include "dialog/units.h"

#include <cstdint>

namespace wl {

// A row's length columns: the full, half and quarter wavelength.
constexpr int kLengthColumns = 3;
inline constexpr int kLengthDivisors[kLengthColumns] = {1, 2, 4};

// The dialog's speed of sound, 1130 ft/s, and the single-precision factors
// its texts are worked with.
constexpr int kDialogFeetPerSecond = 1130;
constexpr float kSpeedFactor = kDialogFeetPerSecond * 1000.0f; // in thousandths of a foot
constexpr float kThousandth = 0.001f;
constexpr float kDelayFactor =
    static_cast<float>(1.0 / kDialogFeetPerSecond); // ms per thousandth foot

struct LengthText {
    char text[40];
};

// frequency >= 1 hertz; divisor 1 (full), 2 (half) or 4 (quarter wavelength).
LengthText formatLength(std::int32_t frequency, int divisor, DisplayUnit unit);

// A row's three length texts, in the order of kLengthDivisors.
struct RowLengths {
    LengthText column[kLengthColumns];
};
RowLengths formatRowLengths(std::int32_t frequency, DisplayUnit unit);

// The time sound takes over that distance, in milliseconds: the number that
// the delay text shows before rounding to three decimals.
double delayMilliseconds(std::int32_t frequency, int divisor);

} // namespace wl
