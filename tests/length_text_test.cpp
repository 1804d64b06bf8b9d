// The length cells' texts in every unit, against the single-precision rule.
#include "dialog/length_text.h"
#include "dialog/units.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace wl {
namespace {

std::uint32_t bitsOf(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

TEST(LengthText, ConstantsHaveTheirSinglePrecisionBits) {
    EXPECT_EQ(bitsOf(kSpeedFactor), 0x4989F080u);
    EXPECT_EQ(bitsOf(kThousandth), 0x3A83126Fu);
    EXPECT_EQ(bitsOf(kDelayFactor), 0x3A67FC60u);
    // The dialog's meters and centimeters to the foot: 0.31 and 31, not 0.3048.
    EXPECT_EQ(bitsOf(unitOf(DisplayUnit::meters).dialogPerFoot), 0x3E9EB852u);
    EXPECT_EQ(bitsOf(unitOf(DisplayUnit::centimeters).dialogPerFoot), 0x41F80000u);
}

struct TextCase {
    std::int32_t frequency;
    DisplayUnit unit;
    const char* full;
    const char* half;
    const char* quarter;
};

TEST(LengthText, FullHalfAndQuarterWaveTexts) {
    using U = DisplayUnit;
    const TextCase cases[] = {
        {1, U::feet, "1130.000 ft", "565.000 ft", "282.500 ft"},
        {1, U::inches, "13560.001 in", "6780.000 in", "3390.000 in"},
        {1, U::meters, "350.300 mt", "175.150 mt", "87.575 mt"},
        {1, U::centimeters, "35030.002 cm", "17515.001 cm", "8757.500 cm"},
        {1, U::delay, "1000.000 msec", "500.000 msec", "250.000 msec"},
        {100, U::feet, "11.300 ft", "5.650 ft", "2.825 ft"},
        {100, U::meters, "3.503 mt", "1.752 mt", "0.876 mt"},
        {100, U::delay, "10.000 msec", "5.000 msec", "2.500 msec"},
        {200, U::feet, "5.650 ft", "2.825 ft", "1.413 ft"},
        {440, U::feet, "2.568 ft", "1.284 ft", "0.642 ft"},
        {440, U::inches, "30.818 in", "15.409 in", "7.705 in"},
        {440, U::centimeters, "79.614 cm", "39.807 cm", "19.903 cm"},
        {440, U::delay, "2.273 msec", "1.136 msec", "0.568 msec"},
        {3000, U::meters, "0.117 mt", "0.058 mt", "0.029 mt"},
        {24000, U::feet, "0.047 ft", "0.024 ft", "0.012 ft"},
        {24000, U::delay, "0.042 msec", "0.021 msec", "0.010 msec"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frequency << " Hz, unit " << static_cast<int>(c.unit));
        EXPECT_STREQ(formatLength(c.frequency, 1, c.unit).text, c.full);
        EXPECT_STREQ(formatLength(c.frequency, 2, c.unit).text, c.half);
        EXPECT_STREQ(formatLength(c.frequency, 4, c.unit).text, c.quarter);
    }
}

TEST(LengthText, EveryTextFitsAndEndsInItsUnit) {
    const struct {
        DisplayUnit unit;
        const char* suffix;
    } units[] = {{DisplayUnit::feet, " ft"},
                 {DisplayUnit::inches, " in"},
                 {DisplayUnit::meters, " mt"},
                 {DisplayUnit::centimeters, " cm"},
                 {DisplayUnit::delay, " msec"}};
    for (std::int32_t frequency = 1; frequency <= 24000; ++frequency) {
        for (int divisor : {1, 2, 4}) {
            for (const auto& u : units) {
                const LengthText t = formatLength(frequency, divisor, u.unit);
                const std::size_t length = std::strlen(t.text);
                const std::size_t suffix = std::strlen(u.suffix);
                // "%0.3f": digits, a point and three decimals before the suffix.
                ASSERT_TRUE(length >= suffix + 5 && length <= 13 &&
                            std::strcmp(t.text + length - suffix, u.suffix) == 0 &&
                            t.text[length - suffix - 4] == '.')
                    << frequency << " Hz / " << divisor << ": \"" << t.text << "\"";
            }
        }
    }
}

} // namespace
} // namespace wl
