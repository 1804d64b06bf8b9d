// A distance as people write it, and the delay sound takes over it.
#include "air/distance.h"

#include <gtest/gtest.h>

#include <string>

namespace wl {
namespace {

constexpr auto m = DisplayUnit::meters;
constexpr auto cm = DisplayUnit::centimeters;
constexpr auto ft = DisplayUnit::feet;
constexpr auto in = DisplayUnit::inches;

// Gives a temperature alone, which settles as dry air. EXPECT is used because ASSERT returns
// without a value and so cannot stand in a function that returns an air.
Air dryAir(double celsius) {
    AirAsked asked;
    asked.temperature = true;
    asked.temperatureGiven.celsius = celsius;
    Air air;
    EXPECT_EQ(settleAir(asked, air), AirProblem::none);
    return air;
}

// Where the text names a unit, the bare unit mostly differs from it, so a reader that preferred
// the bare one would fail. The canonical text is the number just as written, followed by the
// unit's symbol without a space.
TEST(ReadDistance, TakesANumberWithALengthsSymbolOrBareInTheUnitGiven) {
    const struct {
        const char* text;
        DisplayUnit bare;
        const char* number; // as kept
        DisplayUnit unit;
        double meters;
        const char* canonical;
    } cases[] = {
        {"12m", ft, "12", m, 12, "12m"},
        {"12 m", ft, "12", m, 12, "12m"},
        {"12", m, "12", m, 12, "12m"},
        {"12", ft, "12", ft, 12 * 0.3048, "12ft"},
        {"12", cm, "12", cm, 0.12, "12cm"},
        {"39.37ft", m, "39.37", ft, 39.37 * 0.3048, "39.37ft"},
        {"39.37 ft", m, "39.37", ft, 39.37 * 0.3048, "39.37ft"},
        {"6in", m, "6", in, 0.1524, "6in"},
        {"0.5 cm", m, "0.5", cm, 0.005, "0.5cm"},
        {"12.50m", m, "12.50", m, 12.5, "12.50m"}, // the number as given
        {".5m", m, ".5", m, 0.5, ".5m"},
        {"1e1m", m, "1e1", m, 10, "1e1m"},
        {"0", m, "0", m, 0, "0m"},
        {"0ft", m, "0", ft, 0, "0ft"},
        {"3000", ft, "3000", ft, 914.4, "3000ft"}, // bare in feet: within 1000 m
        {"0000000000000000012m", m, "0000000000000000012", m, 12, "0000000000000000012m"},
        // A unit's symbol or name, in any case.
        {"12.5M", ft, "12.5", m, 12.5, "12.5m"},
        {"12.5 FT", m, "12.5", ft, 12.5 * 0.3048, "12.5ft"},
        {"12.5 metres", ft, "12.5", m, 12.5, "12.5m"},
        {"12.5Meters", ft, "12.5", m, 12.5, "12.5m"},
        {"12 feet", m, "12", ft, 12 * 0.3048, "12ft"},
        {"6 Inches", m, "6", in, 0.1524, "6in"},
        {"50 centimetres", m, "50", cm, 0.5, "50cm"},
    };
    for (const auto& c : cases) {
        Distance d{};
        // Stops the test at a refusal, since the checks below would then look at an empty
        // distance.
        ASSERT_EQ(readDistance(c.text, c.bare, d), DistanceReading::taken) << c.text;
        EXPECT_STREQ(d.number, c.number) << c.text;
        EXPECT_EQ(d.unit, c.unit) << c.text;
        // Allows a few units in the last place, as the expected product may round differently from
        // the reader's own conversion.
        EXPECT_DOUBLE_EQ(d.meters, c.meters) << c.text;
        EXPECT_STREQ(distanceText(d).text, c.canonical) << c.text;
        // The canonical text reads back to the same distance, whatever the bare unit.
        Distance again{};
        // Inches as the bare unit would show up at once if the canonical text lacked its symbol:
        // 12 would come back as 0.3048 m.
        ASSERT_EQ(readDistance(distanceText(d).text, in, again), DistanceReading::taken);
        // Exact equality is right here, because the same number and unit go through the same
        // conversion twice.
        EXPECT_TRUE(again.unit == d.unit && again.meters == d.meters)
            << c.canonical << " read back as " << distanceText(again).text;
    }
}

// Out of range is kept for texts that do name a length, just one below 0 or past 1000 m. With an
// unknown unit, as in -12 yd, the text is unreadable whatever its number, and so is -0.
TEST(ReadDistance, RefusesOtherTextsAndChangesNothing) {
    const struct {
        const char* text;
        DistanceReading reading;
    } cases[] = {
        {"", DistanceReading::unreadable},
        {" 12m", DistanceReading::unreadable},
        {"+12m", DistanceReading::unreadable},
        {"-12m", DistanceReading::outOfRange}, // a length, below the range
        {"-0.5", DistanceReading::outOfRange},
        {"-0", DistanceReading::unreadable},
        {"-12 yd", DistanceReading::unreadable},
        {"12  m", DistanceReading::unreadable},
        {"12 ", DistanceReading::unreadable},
        {"12m ", DistanceReading::unreadable},
        {"12\tm", DistanceReading::unreadable},
        {"12mi", DistanceReading::unreadable},  // a symbol, and more after it
        {"12 ms", DistanceReading::unreadable}, // a delay's symbol, not a length's
        {"12yd", DistanceReading::unreadable},
        {"12 metre", DistanceReading::unreadable},
        {"12 meters ", DistanceReading::unreadable},
        {"m", DistanceReading::unreadable},
        {"12e", DistanceReading::unreadable},
        {"12,5m", DistanceReading::unreadable},
        {"0x1Am", DistanceReading::unreadable},
        {"infm", DistanceReading::unreadable},
        {"nan", DistanceReading::unreadable},
        {"1e999m", DistanceReading::unreadable},
        {"00000000000000000012m", DistanceReading::unreadable}, // past a box's 19 characters
        {"1000.0001m", DistanceReading::outOfRange},
        {"1000.0001", DistanceReading::outOfRange},
        {"1001", DistanceReading::outOfRange},
        {"100001cm", DistanceReading::outOfRange},
        {"3280.9ft", DistanceReading::outOfRange},
        {"3280.8402ft", DistanceReading::outOfRange},
        {"39371in", DistanceReading::outOfRange},
        {"1e4m", DistanceReading::outOfRange},
    };
    for (const auto& c : cases) {
        Distance d{};
        // A marker in an otherwise zeroed distance, so the number is the string x. Finding it
        // unchanged shows that a refusal leaves the caller's number as it was.
        d.number[0] = 'x';
        EXPECT_EQ(readDistance(c.text, m, d), c.reading) << '"' << c.text << '"';
        EXPECT_STREQ(d.number, "x") << c.text;
    }
}

TEST(ReadDistance, TakesTheRangesEndsInEveryUnit) {
    // 1000 m, and the same written in feet and inches to hundredths, which
    // is 0.032 mm past it; a tenth of a millimetre past it is refused.
    for (const char* text : {"0", "0m", "1000m", "1000", "100000cm", "3280.84ft", "39370.08in"}) {
        // 3280.84 ft * 0.3048 and 39370.08 in * 0.0254 both give 1000.000032 m, which is still
        // taken.
        Distance d{};
        EXPECT_EQ(readDistance(text, m, d), DistanceReading::taken) << text;
    }
    Distance d{};
    EXPECT_EQ(readDistance("1000.0001m", m, d), DistanceReading::outOfRange);
    EXPECT_EQ(readDistance("3280.9ft", m, d), DistanceReading::outOfRange);
    // 39370.09 * 0.0254 is 1000.000286 m, so one more hundredth of an inch is too far.
    EXPECT_EQ(readDistance("39370.09in", m, d), DistanceReading::outOfRange);
}

// Holds the units to 0.3048 m for a foot and 0.0254 m for an inch: 3000 ft and 36000 in are both
// 914.4 m.
TEST(ReadDistance, FeetAndInchesByTheInternationalFoot) {
    // Each line the same distance in meters, feet, inches and centimeters.
    const char* const same[][4] = {
        {"0.3048m", "1ft", "12in", "30.48cm"},
        {"3.048m", "10ft", "120in", "304.8cm"},
        {"0.1524m", "0.5ft", "6in", "15.24cm"},
        {"914.4m", "3000ft", "36000in", "91440cm"},
    };
    const Air air = dryAir(20);
    for (const auto& line : same) {
        Distance meters{};
        ASSERT_EQ(readDistance(line[0], m, meters), DistanceReading::taken);
        for (const char* text : line) {
            Distance d{};
            ASSERT_EQ(readDistance(text, m, d), DistanceReading::taken) << text;
            // The products may differ in their last bits, so the meters are compared with that
            // allowance, and the delays by their text, where such a difference is rounded away.
            EXPECT_DOUBLE_EQ(d.meters, meters.meters) << text << " against " << line[0];
            EXPECT_STREQ(distanceDelayText(distanceDelayMilliseconds(d, air)).text,
                         distanceDelayText(distanceDelayMilliseconds(meters, air)).text)
                << text;
        }
    }
}

TEST(DistanceDelay, IsTheMetersOverTheSpeed) {
    // A delay tower 12 m behind the mains at 20 C: 34.964 ms, 1678 samples at 48 kHz.
    Distance d{};
    ASSERT_EQ(readDistance("12m", m, d), DistanceReading::taken);
    const Air air = dryAir(20);
    const double ms = distanceDelayMilliseconds(d, air);
    EXPECT_STREQ(distanceDelayText(ms).text, "34.964 msec");
    // Samples are rounded to the nearest whole one: 34.964 * 48 = 1678.3 gives 1678, and 34.964 *
    // 44.1 = 1541.9 gives 1542, where cutting off the fraction would give 1541.
    EXPECT_EQ(samplesOf(ms, 48000), 1678);
    EXPECT_EQ(samplesOf(ms, 44100), 1542);
    // The range's ends: nothing, and 1000 m at the slowest speed given.
    ASSERT_EQ(readDistance("0", m, d), DistanceReading::taken);
    EXPECT_STREQ(distanceDelayText(distanceDelayMilliseconds(d, air)).text, "0.000 msec");
    // The slowest speed is 1 m/s, so 1000 m take 1000 s, or 1000000 ms. At the highest rate, 384
    // samples a millisecond, that is 384000000 samples, which a 32-bit long still holds.
    AirAsked slowest;
    slowest.speed = true;
    slowest.metersPerSecond = kMinMetersPerSecond;
    Air slow;
    ASSERT_EQ(settleAir(slowest, slow), AirProblem::none);
    // The same distance is used again; a reading that is taken replaces what it held.
    ASSERT_EQ(readDistance("1000m", m, d), DistanceReading::taken);
    const double longest = distanceDelayMilliseconds(d, slow);
    EXPECT_STREQ(distanceDelayText(longest).text, "1000000.000 msec");
    EXPECT_EQ(samplesOf(longest, kMaxSampleRate), 384000000);
}

TEST(DistanceAir, IsTheDialogsSpeedAsGivenWithoutAnAir) {
    double given = 0;
    ASSERT_TRUE(readSpeed("1130ft/s", given));
    // An air left as constructed stands for the dialog's. For distances it is replaced by one with
    // a given speed, 1130 * 0.3048 = 344.424 m/s, which the line rounds to 344.42.
    const Air air = distanceAir(Air{});
    EXPECT_EQ(air.model, AirModel::given);
    EXPECT_EQ(air.metersPerSecond, given); // to the last bit, as --speed 1130ft/s
    EXPECT_STREQ(airLine(air).text, "speed of sound 344.42 m/s (1130.00 ft/s)");
    Distance d{};
    ASSERT_EQ(readDistance("12m", m, d), DistanceReading::taken);
    // The unsettled air goes straight in, so the delay must make the same replacement itself: 12 /
    // 344.424 = 0.034841 s.
    EXPECT_STREQ(distanceDelayText(distanceDelayMilliseconds(d, Air{})).text, "34.841 msec");
    // Any other air is the one given.
    const Air dry = dryAir(-50);
    // An air that was settled from a temperature keeps both its speed and its model.
    EXPECT_EQ(distanceAir(dry).metersPerSecond, dry.metersPerSecond);
    EXPECT_EQ(distanceAir(dry).model, AirModel::dry);
}

} // namespace
} // namespace wl
