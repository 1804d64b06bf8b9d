// The speed of sound in the air of a room, checked against published
// figures rather than against a second copy of the same equations.
#include "air/air.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace wl {
namespace {

// ISO 9613-1:1993, Annex A, formula (A.5): c = 343.2 * sqrt(T / 293.15) m/s
// for dry air, T in kelvin. It and the dry equation agree to a few mm/s
// over the whole range the tool accepts.
TEST(DryAirSpeed, AgreesWithIso9613OverItsRange) {
    for (double celsius = kDryMinCelsius; celsius <= kDryMaxCelsius; celsius += 5) {
        const double iso = 343.2 * std::sqrt((celsius + 273.15) / 293.15);
        EXPECT_NEAR(dryAirSpeed(celsius), iso, 0.02) << celsius << " C";
    }
    EXPECT_NEAR(dryAirSpeed(20), 343.2, 0.05);
}

struct Published {
    double celsius, humidityPercent, kilopascals, metersPerSecond;
};

// J. Acoust. Soc. Am. 93, 2510 (1993), Fig. 1: the speed of sound against
// the relative humidity at 101.325 kPa, and against the pressure in dry
// air, at 0, 10, 20 and 30 C, read off the figure to about 0.1 m/s (and at
// 314 ppm of CO2, where the tool takes 400: 0.007 m/s less).
constexpr Published kFigure1[] = {
    {0, 0.47, 101.325, 331.508},   {0, 30.17, 101.325, 331.627},  {0, 60.03, 101.325, 331.706},
    {0, 99.53, 101.325, 331.905},  {10, 0.63, 101.325, 337.460},  {10, 30.33, 101.325, 337.698},
    {10, 60.19, 101.325, 337.857}, {10, 99.21, 101.325, 338.175}, {20, 0.79, 101.325, 343.333},
    {20, 30.17, 101.325, 343.730}, {20, 60.19, 101.325, 344.167}, {20, 98.74, 101.325, 344.683},
    {30, 0.47, 101.325, 349.167},  {30, 30.33, 101.325, 349.881}, {30, 60.19, 101.325, 350.556},
    {30, 98.89, 101.325, 351.508}, {0, 0, 75.265, 331.473},       {0, 0, 95.071, 331.384},
    {10, 0, 75.212, 337.411},      {10, 0, 95.124, 337.500},      {20, 0, 75.212, 343.304},
    {20, 0, 95.018, 343.393},      {30, 0, 75.053, 349.100},      {30, 0, 94.858, 349.241},
};

TEST(HumidAirSpeed, FollowsThePublishedFigure) {
    for (const Published& p : kFigure1) {
        EXPECT_NEAR(humidAirSpeed(p.celsius, p.humidityPercent, p.kilopascals), p.metersPerSecond,
                    0.2)
            << p.celsius << " C, " << p.humidityPercent << " %, " << p.kilopascals << " kPa";
    }
}

TEST(LengthInAir, IsTheSpeedOverTheFrequencyInTheUnit) {
    const struct {
        double speed;
        std::int32_t frequency;
        int divisor;
        DisplayUnit unit;
        const char* text;
    } cases[] = {
        {343.0, 100, 1, DisplayUnit::meters, "3.430 mt"},
        {343.0, 100, 4, DisplayUnit::centimeters, "85.750 cm"},
        {304.8, 1, 1, DisplayUnit::feet, "1000.000 ft"}, // the international foot
        {304.8, 1, 2, DisplayUnit::inches, "6000.000 in"},
        {1130 * kMetersPerFoot, 1, 1, DisplayUnit::inches, "13560.000 in"},
        {343.0, 3, 1, DisplayUnit::delay, "333.333 msec"}, // one period, whatever the air
        {200.0, 3, 1, DisplayUnit::delay, "333.333 msec"},
        {343.0, 24000, 4, DisplayUnit::delay, "0.010 msec"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(formatLengthInAir(c.speed, c.frequency, c.divisor, c.unit).text, c.text);
    }
}

// The words after the number, as people write them, and what stays refused.
TEST(ReadTemperature, TakesTheWordsPeopleWrite) {
    const struct {
        const char* text;
        bool inFahrenheit;
        double degrees; // on the scale given
        double celsius;
    } taken[] = {
        {"20", false, 20, 20},    {"20C", false, 20, 20},         {"20 C", false, 20, 20},
        {"20c", false, 20, 20},   {"20 c", false, 20, 20},        {"-2e1 C", false, -20, -20},
        {"68F", true, 68, 20},    {"68 F", true, 68, 20},         {"68f", true, 68, 20},
        {"68 f", true, 68, 20},   {"68.9F", true, 68.9, 20.5},    {"-40 F", true, -40, -40},
        {"+50.0f", true, 50, 10}, {"6.89e1 F", true, 68.9, 20.5},
    };
    for (const auto& t : taken) {
        Temperature temperature;
        ASSERT_TRUE(readTemperature(t.text, temperature)) << t.text;
        EXPECT_EQ(temperature.celsius, t.celsius) << t.text;
        EXPECT_EQ(temperature.inFahrenheit, t.inFahrenheit) << t.text;
        EXPECT_EQ(t.inFahrenheit ? temperature.fahrenheit : temperature.celsius, t.degrees)
            << t.text;
    }
    for (const char* text :
         {"20  C", "20 ",    " 20",  "20\t C", "20\tC",  "20\u00b0", "20\u00b0C", "20 K",
          "20K",   "20 C x", "20CC", "20 F ",  "20,5",   "20,5 C",   "0x14",      "inf",
          "nan",   "",       "C",    " C",     "1e999F", "20 m/s"}) {
        double celsius = 0;
        EXPECT_FALSE(readTemperature(text, celsius)) << text;
    }
}

TEST(ReadSpeed, TakesTheWordsPeopleWrite) {
    const struct {
        const char* text;
        double metersPerSecond;
    } taken[] = {
        {"343m/s", 343},      {"343 m/s", 343},      {"1125ft/s", 342.9},
        {"1125 ft/s", 342.9}, {"1130ft/s", 344.424}, {"3.4e2 m/s", 340},
        {"343 M/S", 343},     {"1125 FT/S", 342.9},  {"343 M/s", 343},
    };
    for (const auto& t : taken) {
        double speed = 0;
        ASSERT_TRUE(readSpeed(t.text, speed)) << t.text;
        EXPECT_EQ(speed, t.metersPerSecond) << t.text;
    }
    for (const char* text : {"343", "343  m/s", "343 m/s ", " 343m/s", "343 MS", "343m/s/",
                             "343 ft", "343 fts", "343,5 m/s", "1e999m/s", "m/s", "343 C"}) {
        double speed = 0;
        EXPECT_FALSE(readSpeed(text, speed)) << text;
    }
}

// A temperature given in Fahrenheit is said in Fahrenheit, Celsius beside
// it; the speed is that of the same air in Celsius.
TEST(AirLine, SaysTheTemperatureOnTheScaleItWasGivenOn) {
    const struct {
        const char* temperature;
        bool humid;
        const char* said;
    } cases[] = {
        {"20", false, ", dry air at 20 C"},
        {"68F", false, ", dry air at 68 F (20 C)"},
        {"68.9 f", false, ", dry air at 68.9 F (20.5 C)"},
        {"68F", true, ", air at 68 F (20 C), 50 % relative humidity, 101.325 kPa"},
    };
    for (const auto& c : cases) {
        AirAsked asked;
        asked.temperature = readTemperature(c.temperature, asked.temperatureGiven);
        asked.humidity = c.humid;
        asked.humidityPercent = 50;
        Air air;
        ASSERT_EQ(settleAir(asked, air), AirProblem::none) << c.temperature;
        const std::string line = airLine(air).text;
        const std::string speed = line.substr(0, line.find(", "));
        EXPECT_EQ(line.substr(speed.size()), c.said) << line;
        AirAsked celsius = asked;
        celsius.temperatureGiven = Temperature{asked.temperatureGiven.celsius, false, 0};
        Air same;
        settleAir(celsius, same);
        EXPECT_EQ(speed, std::string(airLine(same).text).substr(0, speed.size())) << line;
    }
}

} // namespace
} // namespace wl
