#include "length_text.h"

#include "float_checks.h"

#include <cassert>
#include <cstdio>

namespace wl {

namespace {

struct UnitFormat {
    float factor; // the unit per foot, as the display has always used it
    const char* suffix;
};

// Indexed by DisplayUnit. Meters and centimeters use 0.31 and 31 per foot,
// not 0.3048: the texts have always read that way.
constexpr UnitFormat kUnitFormats[] = {
    {1.0f, "ft"},
    {12.0f, "in"},
    {0.31f, "mt"},
    {31.0f, "cm"},
};

// The distance in thousandths of a foot, rounded to single precision.
float thousandthsOfAFoot(std::int32_t frequency, int divisor) {
    assert(frequency >= 1);
    assert(divisor == 1 || divisor == 2 || divisor == 4);
    const float f = static_cast<float>(frequency);
    return static_cast<float>(static_cast<double>(kSpeedFactor) / static_cast<double>(f) /
                              static_cast<double>(divisor));
}

} // namespace

double delayMilliseconds(std::int32_t frequency, int divisor) {
    return static_cast<double>(thousandthsOfAFoot(frequency, divisor)) *
           static_cast<double>(kDelayFactor);
}

LengthText formatLength(std::int32_t frequency, int divisor, DisplayUnit unit) {
    LengthText result;
    if (unit == DisplayUnit::delay) {
        std::snprintf(result.text, sizeof result.text, "%0.3f msec",
                      delayMilliseconds(frequency, divisor));
    } else {
        const float d = thousandthsOfAFoot(frequency, divisor);
        const UnitFormat& format = kUnitFormats[static_cast<int>(unit)];
        const double length = static_cast<double>(d) * static_cast<double>(format.factor) *
                              static_cast<double>(kThousandth);
        std::snprintf(result.text, sizeof result.text, "%0.3f %s", length, format.suffix);
    }
    return result;
}

} // namespace wl
