// The air of a room, for the command-line tool: the speed of sound from the
// temperature, the humidity and the pressure, and the lengths and delays at
// that speed, worked in double precision with the international foot. (The
// dialog's own texts, at 1130 ft/s in single precision with 0.31 m to the
// foot, are length_text.h's.)
#pragma once

#include "length_text.h"

namespace wl {

constexpr double kMetersPerFoot = 0.3048; // the international foot

// Where the equations below hold.
constexpr double kDryMinCelsius = -50, kDryMaxCelsius = 60;
constexpr double kHumidMinCelsius = 0, kHumidMaxCelsius = 30;
constexpr double kHumidMinKilopascals = 75, kHumidMaxKilopascals = 102;
constexpr double kMinHumidityPercent = 0, kMaxHumidityPercent = 100;
constexpr double kStandardKilopascals = 101.325;
constexpr double kCarbonDioxideFraction = 0.0004; // 400 ppm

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
