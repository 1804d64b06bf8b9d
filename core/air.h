// The air of a room, for the command-line tool: the speed of sound from the
// temperature, the humidity and the pressure, and the lengths and delays at
// that speed, worked in double precision with the international foot. (The
// dialog's own texts, at 1130 ft/s in single precision with 0.31 m to the
// foot, are length_text.h's.)
#pragma once

#include "length_text.h"

namespace wl {

constexpr double kMetersPerFoot = 0.3048; // the international foot

// The dialog's 1130 ft/s in international feet, from whole numbers: 344.424.
constexpr double kDialogMetersPerSecond = kDialogFeetPerSecond * 3048 / 10000.0;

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

struct Air {
    AirModel model = AirModel::dialog;
    double celsius = 0;
    double humidityPercent = 0;
    double kilopascals = kStandardKilopascals;
    double metersPerSecond = kDialogMetersPerSecond; // the speed worked at
};

// What was asked for, each within its own range: a temperature, with or
// without the humidity and the pressure, or a speed.
struct AirAsked {
    bool temperature = false, humidity = false, pressure = false, speed = false;
    double celsius = 0;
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
double delayMillisecondsInAir(double frequency, int divisor);

} // namespace wl
