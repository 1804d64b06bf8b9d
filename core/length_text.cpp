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

} // namespace

LengthText formatLength(std::int32_t frequency, int divisor, DisplayUnit unit) {
    assert(frequency >= 1);
    assert(divisor == 1 || divisor == 2 || divisor == 4);
    const float f = static_cast<float>(frequency);
    // Distance in thousandths of a foot, rounded to single precision.
    const float d = static_cast<float>(static_cast<double>(kSpeedFactor) / static_cast<double>(f) /
                                       static_cast<double>(divisor));
    LengthText result;
    if (unit == DisplayUnit::delay) {
        const double ms = static_cast<double>(d) * static_cast<double>(kDelayFactor);
        std::snprintf(result.text, sizeof result.text, "%0.3f msec", ms);
    } else {
        const UnitFormat& format = kUnitFormats[static_cast<int>(unit)];
        const double length = static_cast<double>(d) * static_cast<double>(format.factor) *
                              static_cast<double>(kThousandth);
        std::snprintf(result.text, sizeof result.text, "%0.3f %s", length, format.suffix);
    }
    return result;
}

} // namespace wl
