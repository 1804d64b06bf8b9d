// The air of a room, for the command-line tool and the page: the speed of
// sound from the temperature, the humidity and the pressure, the lengths and
// delays at that speed, worked in double precision with the international
// foot, and the delays in whole samples. (The dialog's own texts, at
// 1130 ft/s in single precision with 0.31 m to the foot, are
// length_text.h's.)
#pragma once

#include "air/scale_conversion.h"
#include "dialog/harmonic_table.h"
#include "dialog/length_text.h"

namespace wl {

constexpr double kMetersPerFoot = kFootInTenThousandthsOfAMeter / 10000.0; // 0.3048

// The dialog's 1130 ft/s in international feet, from whole numbers: 344.424.
constexpr double kDialogMetersPerSecond =
    kDialogFeetPerSecond * kFootInTenThousandthsOfAMeter / 10000.0;

// Where the equations below hold, and the speeds that may be given.
constexpr double kDryMinCelsius = -50, kDryMaxCelsius = 60;
constexpr double kHumidMinCelsius = 0, kHumidMaxCelsius = 30;
constexpr double kHumidMinKilopascals = 75, kHumidMaxKilopascals = 102;
constexpr double kMinHumidityPercent = 0, kMaxHumidityPercent = 100;
constexpr double kStandardKilopascals = 101.325;
constexpr double kCarbonDioxideFraction = 0.0004; // 400 ppm
constexpr double kMinMetersPerSecond = 1, kMaxMetersPerSecond = 10000;

// The speed of sound the lengths are worked at: the dialog's fixed 1130 ft/s
// (its texts, in single precision), or, in double precision, that of dry or
// humid air or a speed given.
enum class AirModel { dialog, dry, humid, given };

// A temperature as given: its degrees Celsius, and whether it was given in
// Fahrenheit, and how many.
struct Temperature {
    double celsius = 0;
    bool inFahrenheit = false;
    double fahrenheit = 0;
};

struct Air {
    AirModel model = AirModel::dialog;
    Temperature temperature;
    double humidityPercent = 0;
    double kilopascals = kStandardKilopascals;
    double metersPerSecond = kDialogMetersPerSecond; // the speed worked at
};

// The names of what an air and its delays' samples are given by, as the
// command line's long options and the page's address spell them.
constexpr char kTemperatureName[] = "temperature";
constexpr char kHumidityName[] = "humidity";
constexpr char kPressureName[] = "pressure";
constexpr char kSpeedName[] = "speed";
constexpr char kSamplesName[] = "samples";

// A temperature as the command line, the page's boxes and its address give
// it: a number (as readNumber reads it), then, after at most one space,
// nothing or C for degrees Celsius, F for Fahrenheit, in either case ("20",
// "20C", "20 c", "68F", "68 f"). The Celsius of a Fahrenheit one are
// (F - 32) * 5 / 9 of its exact decimal value, rounded once, so that 68.9F
// is 20.5 exactly. Any range is the caller's to check.
bool readTemperature(const char* text, Temperature& temperature);
bool readTemperature(const char* text, double& celsius);
// A speed with its unit, "343m/s", "343 m/s" or "1125ft/s", in meters per
// second; feet per second are converted exactly too.
bool readSpeed(const char* text, double& metersPerSecond);

// Such a text in its parts: the number as read and where it ends, and the
// scale it is on, named by a word or (a bare temperature) Celsius. False
// for a text the reader does not take.
struct ScaledNumber {
    double number;
    const char* numberEnd;
    Scale scale;
    bool named;
};
bool splitTemperature(const char* text, ScaledNumber& split);
bool splitSpeed(const char* text, ScaledNumber& split);

// What was asked for, each within its own range: a temperature, with or
// without the humidity and the pressure, or a speed.
struct AirAsked {
    bool temperature = false, humidity = false, pressure = false, speed = false;
    Temperature temperatureGiven;
    double humidityPercent = 0;
    double kilopascals = kStandardKilopascals;
    double metersPerSecond = 0;
};

// Why what was asked for gives no air.
enum class AirProblem {
    none,
    speedWithAir,         // a speed is the speed itself: no temperature, humidity or pressure
    humidWithoutCelsius,  // humidity and pressure need a temperature
    humidOutsideItsRange, // the humid-air equation holds from 0 to 30 C only
};

// The air asked for (dry with a temperature alone, humid with humidity or
// pressure beside it, a speed given, else the dialog's), or the problem.
AirProblem settleAir(const AirAsked& asked, Air& air);

// Dry air: 331.3 * sqrt(1 + celsius / 273.15) m/s.
double dryAirSpeed(double celsius);

// Humid air by the 1993 interpolation (J. Acoust. Soc. Am. 93, 2510) of the
// zero-frequency speed, with the saturation vapour pressure and the
// enhancement factor of Metrologia 29, 67 (1992) and 400 ppm of CO2.
// Relative humidity in percent (0 ... 100).
double humidAirSpeed(double celsius, double humidityPercent, double kilopascals);

// The full (divisor 1), half (2) or quarter (4) wavelength of the frequency
// (hertz, > 0) at this speed, in the unit; for delay, the time sound takes
// over it, 1000 / (frequency * divisor) ms, whatever the speed.
double lengthInAir(double metersPerSecond, double frequency, int divisor, DisplayUnit unit);
// The same as "%0.3f" and the unit's suffix.
LengthText formatLengthInAir(double metersPerSecond, double frequency, int divisor,
                             DisplayUnit unit);
// A length or a delay in the unit, as the tables write one in a room's air:
// "%0.3f" and the unit's suffix.
LengthText formatInAir(double value, DisplayUnit unit);
// A length in the unit (not the delay), in meters: lengthInAir's conversion
// the other way, with the international foot.
double metersOf(double length, DisplayUnit unit);
double delayMillisecondsInAir(double frequency, int divisor);

// The air as the text formats' first line says it: "speed of sound 343.21
// m/s (1126.03 ft/s), dry air at 20 C", with "air at 20 C, 50 % relative
// humidity, 101.325 kPa" for humid air and nothing after the speed for one
// given; a temperature given in Fahrenheit as "68 F (20 C)". (The dialog's
// air has no such line.)
struct AirLine {
    char text[160];
};
AirLine airLine(const Air& air);

// A frequency as the tables write it in a room's air: to thousandths,
// without the zeros that end them (440, 27.5, 3.333).
struct FrequencyText {
    char text[32];
};
FrequencyText frequencyText(double hertz);

// The rows of a frequency given in the row with that multiplier (1 ... 8):
// that row shows it, the fundamental is it divided by the multiplier, and
// every other row is the fundamental's multiple.
struct RowsInAir {
    double frequency[kRowCount];
};
RowsInAir rowsInAir(double frequency, int multiplier);

// A delay in whole samples at a rate, rounded half away from zero; the
// rates that may be given, and those offered to a person.
constexpr long kMinSampleRate = 8000, kMaxSampleRate = 384000;
inline constexpr long kOfferedSampleRates[] = {44100, 48000, 88200, 96000, 192000};
// The headings of a row's three delays in samples, as the tables write them.
inline constexpr const char* kSampleHeadings[kLengthColumns] = {"full samples", "1/2 samples",
                                                                "1/4 samples"};
long samplesOf(double milliseconds, long sampleRate);

} // namespace wl
