// The speed of sound in an air, and the lengths and delays at it (air.h).
#include "air/air.h"

#include "numbers/decimal_reader.h"
#include "numbers/number_text.h"
#include "numbers/to_chars_text.h"

#include <cassert>
#include <cmath>
#include <iterator>

namespace wl {

namespace {

// Settles which speed of sound applies and turns it into lengths, delays, sample counts and the
// texts that show them. settleAir picks the model and stores its speed in an Air; airLine
// describes that Air, and its speed is what lengthInAir takes. Temperatures and speeds arrive as
// text: splitScaled finds the number and its scale word, and those in Fahrenheit or feet per
// second then go through convertExactly. No state is kept between calls, and apart from the
// humid-air temperature limits, ranges are left to the caller.
constexpr double kZeroCelsius = 273.15; // kelvin

// The interpolating equation's coefficients, a0 ... a15.
constexpr double a[16] = {331.5024,  0.603055,  -0.000528, 51.471935, 0.1495874, -0.000782,
                          -1.82e-7,  3.73e-8,   -2.93e-10, -85.20931, -0.228525, 5.91e-5,
                          -2.835149, -2.15e-13, 29.179762, 0.000486};

// The saturation vapour pressure of water over a flat surface, in pascals.
double saturationVapourPressure(double kelvin) {
    // The fit takes kelvin, so callers add kZeroCelsius first; at 293.15 K it gives about 2339 Pa.
    return std::exp(1.2378847e-5 * kelvin * kelvin - 1.9121316e-2 * kelvin + 33.93711047 -
                    6.3431645e3 / kelvin);
}

} // namespace

double dryAirSpeed(double celsius) {
    return 331.3 * std::sqrt(1.0 + celsius / kZeroCelsius);
}

double humidAirSpeed(double celsius, double humidityPercent, double kilopascals) {
    const double t = celsius;
    // The equation's coefficients are for pascals, while the interface takes kilopascals.
    const double p = kilopascals * 1000.0;
    const double enhancement = 1.00062 + 3.14e-8 * p + 5.6e-7 * t * t;
    // The mole fraction of water vapour: the humidity's share of the saturation pressure,
    // corrected by the enhancement factor, over the total pressure. At 20 C, 50 % and 101.325 kPa
    // it is 0.5 * 1.0040 * 2339 / 101325, about 0.0116.
    const double xw =
        humidityPercent / 100.0 * enhancement * saturationVapourPressure(t + kZeroCelsius) / p;
    const double xc = kCarbonDioxideFraction;
    return a[0] + a[1] * t + a[2] * t * t + (a[3] + a[4] * t + a[5] * t * t) * xw +
           (a[6] + a[7] * t + a[8] * t * t) * p + (a[9] + a[10] * t + a[11] * t * t) * xc +
           a[12] * xw * xw + a[13] * p * p + a[14] * xc * xc + a[15] * xw * p * xc;
}

AirProblem settleAir(const AirAsked& asked, Air& air) {
    const bool humid = asked.humidity || asked.pressure;
    // Tested before the missing temperature, so a speed with humidity but no temperature is
    // reported as speedWithAir.
    if (asked.speed && (asked.temperature || humid)) {
        return AirProblem::speedWithAir;
    }
    if (humid && !asked.temperature) {
        return AirProblem::humidWithoutCelsius;
    }
    const double celsius = asked.temperatureGiven.celsius;
    // Written as a negated "within" so that a NaN is refused too. Dry air has no such test here.
    if (humid && !(celsius >= kHumidMinCelsius && celsius <= kHumidMaxCelsius)) {
        return AirProblem::humidOutsideItsRange;
    }
    // Reached only once every check has passed, so a problem leaves the caller's air untouched.
    // The fresh Air also supplies the dialog model and speed when nothing was asked for.
    air = Air{};
    air.temperature = asked.temperatureGiven;
    air.humidityPercent = asked.humidityPercent;
    // Humidity alone keeps the standard pressure and pressure alone keeps 0 % humidity, provided
    // the caller left those defaults in AirAsked.
    air.kilopascals = asked.kilopascals;
    if (humid) {
        air.model = AirModel::humid;
        air.metersPerSecond = humidAirSpeed(celsius, asked.humidityPercent, asked.kilopascals);
    } else if (asked.temperature) {
        air.model = AirModel::dry;
        air.metersPerSecond = dryAirSpeed(celsius);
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
    // A delay returns before the speed is used; the assert above still wants a positive speed.
    if (u.isDelay) {
        return delayMillisecondsInAir(frequency, divisor);
    }
    const double meters = metersPerSecond / (frequency * divisor);
    // A unit with a perFoot is reached through international feet, any other directly from meters.
    // metersOf undoes the same two branches, so a change to one needs the other.
    return u.perFoot > 0 ? meters / kMetersPerFoot * u.perFoot : meters * u.perMeter;
}

double metersOf(double length, DisplayUnit unit) {
    const Unit& u = unitOf(unit);
    assert(!u.isDelay);
    return u.perFoot > 0 ? length / u.perFoot * kMetersPerFoot : length / u.perMeter;
}

LengthText formatInAir(double value, DisplayUnit unit) {
    LengthText result;
    TextSink text = textSink(result.text, sizeof result.text);
    appendFixed3ToChars(text, value);
    appendText(text, " ");
    appendText(text, unitOf(unit).suffix);
    return result;
}

LengthText formatLengthInAir(double metersPerSecond, double frequency, int divisor,
                             DisplayUnit unit) {
    return formatInAir(lengthInAir(metersPerSecond, frequency, divisor, unit), unit);
}

namespace {

struct ScaleWord {
    const char* word;
    Scale scale;
};
constexpr ScaleWord kTemperatureWords[] = {
    {symbolOf(Scale::celsius), Scale::celsius},
    {symbolOf(Scale::fahrenheit), Scale::fahrenheit},
};
constexpr ScaleWord kSpeedWords[] = {{symbolOf(Scale::metersPerSecond), Scale::metersPerSecond},
                                     {symbolOf(Scale::feetPerSecond), Scale::feetPerSecond}};

// A number, then one of the words, in any case, after at most one space,
// or (where a bare number is on a scale) nothing.
bool splitScaled(const char* text, const ScaleWord* words, const ScaleWord* end, bool bare,
                 ScaledNumber& split) {
    // Overwrites the caller's split even when the text is then refused. On success numberEnd
    // points into the text itself, so the split must not outlive it.
    split = ScaledNumber{0, nullptr, Scale::celsius, false};
    if (!readNumber(text, split.number, &split.numberEnd)) {
        return false;
    }
    // A bare number is accepted with named left false and the scale left at Celsius, which is why
    // only temperatures pass bare as true.
    if (bare && *split.numberEnd == '\0') {
        return true;
    }
    // The comparison adds 1 for a single space and 0 otherwise. With two spaces the second stays
    // in the word, which then matches nothing.
    const char* word = split.numberEnd + (*split.numberEnd == ' ');
    for (; words != end; ++words) {
        if (sameTextInAnyCase(word, words->word)) {
            split.scale = words->scale;
            split.named = true;
            return true;
        }
    }
    return false;
}

} // namespace

bool splitTemperature(const char* text, ScaledNumber& split) {
    return splitScaled(text, std::begin(kTemperatureWords), std::end(kTemperatureWords), true,
                       split);
}

bool splitSpeed(const char* text, ScaledNumber& split) {
    // A speed must name its unit: "343" alone is refused, "343 m/s" is taken.
    return splitScaled(text, std::begin(kSpeedWords), std::end(kSpeedWords), false, split);
}

bool readTemperature(const char* text, Temperature& temperature) {
    ScaledNumber split;
    if (!splitTemperature(text, split)) {
        return false;
    }
    temperature = Temperature{split.number, false, 0};
    if (split.scale == Scale::fahrenheit) {
        // Passes the text, not split.number, because that double is already rounded and converting
        // it would round a second time. The number read is kept only to show the temperature as it
        // was given.
        temperature = Temperature{convertExactly(Scale::fahrenheit, text), true, split.number};
    }
    return true;
}

bool readTemperature(const char* text, double& celsius) {
    Temperature temperature;
    // Reads into a local, so celsius changes only on success.
    if (!readTemperature(text, temperature)) {
        return false;
    }
    celsius = temperature.celsius;
    return true;
}

bool readSpeed(const char* text, double& metersPerSecond) {
    ScaledNumber split;
    if (!splitSpeed(text, split)) {
        return false;
    }
    // Feet per second are converted from the text for the same reason as Fahrenheit; meters per
    // second need no conversion.
    metersPerSecond = split.scale == Scale::feetPerSecond
                          ? convertExactly(Scale::feetPerSecond, text)
                          : split.number;
    return true;
}

namespace {

// "68 F (20 C)" for a temperature given in Fahrenheit, else "20 C".
void appendTemperature(TextSink& text, const Temperature& temperature) {
    if (temperature.inFahrenheit) {
        appendGeneral(text, temperature.fahrenheit);
        appendText(text, " F (");
    }
    appendGeneral(text, temperature.celsius);
    appendText(text, temperature.inFahrenheit ? " C)" : " C");
}

} // namespace

AirLine airLine(const Air& air) {
    AirLine line;
    TextSink text = textSink(line.text, sizeof line.text);
    appendText(text, "speed of sound "); // "%.2f m/s (%.2f ft/s)"
    appendFixed(text, air.metersPerSecond, 2);
    appendText(text, " m/s (");
    appendFixed(text, air.metersPerSecond / kMetersPerFoot, 2);
    appendText(text, " ft/s)");
    // The dialog and given models match neither branch, so their line ends after the speed.
    if (air.model == AirModel::dry) { // ", dry air at %g C", or "%g F (%g C)"
        appendText(text, ", dry air at ");
        appendTemperature(text, air.temperature);
    } else if (air.model == AirModel::humid) { // ", air at %g C, %g % relative humidity, %g kPa"
        appendText(text, ", air at ");
        appendTemperature(text, air.temperature);
        appendText(text, ", ");
        appendGeneral(text, air.humidityPercent);
        appendText(text, " % relative humidity, ");
        appendGeneral(text, air.kilopascals);
        appendText(text, " kPa");
    }
    return line;
}

FrequencyText frequencyText(double hertz) {
    FrequencyText f;
    TextSink sink = textSink(f.text, sizeof f.text);
    appendFixed3ToChars(sink, hertz); // the tool writes millions
    char* end = sink.next;
    // Relies on the three decimals always being written: the point stops the loop before it
    // reaches the whole part's zeros. 440.000 becomes "440." and then "440"; 27.500 becomes
    // "27.5".
    while (end[-1] == '0') {
        --end;
    }
    if (end[-1] == '.') {
        --end;
    }
    *end = '\0';
    return f;
}

RowsInAir rowsInAir(double frequency, int multiplier) {
    assert(multiplier >= 1 && multiplier <= kRowCount);
    RowsInAir rows;
    const double fundamental = frequency / multiplier;
    for (int k = 0; k < kRowCount; ++k) {
        // The given row keeps the frequency itself, since dividing and multiplying back could
        // change its last bit. For 100 Hz with multiplier 3, row 0 is 33.333, row 1 is 66.667 and
        // row 2 exactly 100.
        rows.frequency[k] = k + 1 == multiplier ? frequency : fundamental * (k + 1);
    }
    return rows;
}

long samplesOf(double milliseconds, long sampleRate) {
    // 2.5 ms at 44100 Hz is 110.25 and gives 110; 0.0625 ms at 8000 Hz is 0.5 and gives 1.
    return std::lround(milliseconds * static_cast<double>(sampleRate) / 1000.0);
}

} // namespace wl
