// The texts of the length cells: full, half or quarter wavelength of a row's
// frequency in one unit, or the time sound takes over that distance.
#pragma once

#include <cstdint>

namespace wl {

enum class DisplayUnit { feet, inches, meters, centimeters, delay };
constexpr int kUnitCount = 5;

// The units by name, as the command line and the page's address spell them.
inline constexpr const char* kUnitNames[kUnitCount] = {"feet", "inches", "meters", "centimeters",
                                                       "delay"};
// What the texts write after the number.
inline constexpr const char* kUnitSuffixes[kUnitCount] = {"ft", "in", "mt", "cm", "msec"};

// A row's length columns: the full, half and quarter wavelength.
constexpr int kLengthColumns = 3;
inline constexpr int kLengthDivisors[kLengthColumns] = {1, 2, 4};

// The unit per foot, as the display has always used it, indexed by
// DisplayUnit. Meters and centimeters use 0.31 and 31 per foot, not 0.3048:
// the texts have always read that way.
inline constexpr float kUnitsPerFoot[] = {1.0f, 12.0f, 0.31f, 31.0f};

constexpr float kSpeedFactor = 1130000.0f; // 1130 ft/s, in thousandths of a foot
constexpr float kThousandth = 0.001f;
constexpr float kDelayFactor = 0.00088495575f; // 1 / 1130, milliseconds per thousandth foot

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
