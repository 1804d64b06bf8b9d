#include "air.h"

#include "to_chars_text.h"

#include <cassert>
#include <cmath>

namespace wl {

namespace {

constexpr double kZeroCelsius = 273.15; // kelvin

// The interpolating equation's coefficients, a0 ... a15.
constexpr double a[16] = {331.5024,  0.603055,  -0.000528, 51.471935, 0.1495874, -0.000782,
                          -1.82e-7,  3.73e-8,   -2.93e-10, -85.20931, -0.228525, 5.91e-5,
                          -2.835149, -2.15e-13, 29.179762, 0.000486};

// The saturation vapour pressure of water over a flat surface, in pascals.
double saturationVapourPressure(double kelvin) {
    return std::exp(1.2378847e-5 * kelvin * kelvin - 1.9121316e-2 * kelvin + 33.93711047 -
                    6.3431645e3 / kelvin);
}

} // namespace

double dryAirSpeed(double celsius) {
    return 331.3 * std::sqrt(1.0 + celsius / kZeroCelsius);
}

double humidAirSpeed(double celsius, double humidityPercent, double kilopascals) {
    const double t = celsius;
    const double p = kilopascals * 1000.0;
    const double enhancement = 1.00062 + 3.14e-8 * p + 5.6e-7 * t * t;
    const double xw =
        humidityPercent / 100.0 * enhancement * saturationVapourPressure(t + kZeroCelsius) / p;
    const double xc = kCarbonDioxideFraction;
    return a[0] + a[1] * t + a[2] * t * t + (a[3] + a[4] * t + a[5] * t * t) * xw +
           (a[6] + a[7] * t + a[8] * t * t) * p + (a[9] + a[10] * t + a[11] * t * t) * xc +
           a[12] * xw * xw + a[13] * p * p + a[14] * xc * xc + a[15] * xw * p * xc;
}

AirProblem settleAir(const AirAsked& asked, Air& air) {
    const bool humid = asked.humidity || asked.pressure;
    if (asked.speed && (asked.temperature || humid)) {
        return AirProblem::speedWithAir;
    }
    if (humid && !asked.temperature) {
        return AirProblem::humidWithoutCelsius;
    }
    if (humid && !(asked.celsius >= kHumidMinCelsius && asked.celsius <= kHumidMaxCelsius)) {
        return AirProblem::humidOutsideItsRange;
    }
    air = Air{};
    air.celsius = asked.celsius;
    air.humidityPercent = asked.humidityPercent;
    air.kilopascals = asked.kilopascals;
    if (humid) {
        air.model = AirModel::humid;
        air.metersPerSecond =
            humidAirSpeed(asked.celsius, asked.humidityPercent, asked.kilopascals);
    } else if (asked.temperature) {
        air.model = AirModel::dry;
        air.metersPerSecond = dryAirSpeed(asked.celsius);
    } else if (asked.speed) {
        air.model = AirModel::given;
        air.metersPerSecond = asked.metersPerSecond;
    }
    return AirProblem::none;
}

double delayMillisecondsInAir(double frequency, int divisor) {
    return 1000.0 / (frequency * divisor);
}

double lengthInAir(double metersPerSecond, double frequency, int divisor, DisplayUnit unit) {
    assert(frequency > 0 && metersPerSecond > 0);
    const Unit& u = unitOf(unit);
    if (u.isDelay) {
        return delayMillisecondsInAir(frequency, divisor);
    }
    const double meters = metersPerSecond / (frequency * divisor);
    return u.perFoot > 0 ? meters / kMetersPerFoot * u.perFoot : meters * u.perMeter;
}

LengthText formatLengthInAir(double metersPerSecond, double frequency, int divisor,
                             DisplayUnit unit) {
    LengthText result;
    TextSink text = textSink(result.text, sizeof result.text);
    appendFixed3ToChars(text, lengthInAir(metersPerSecond, frequency, divisor, unit));
    appendText(text, " ");
    appendText(text, unitOf(unit).suffix);
    return result;
}

} // namespace wl
