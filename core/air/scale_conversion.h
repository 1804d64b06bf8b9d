// The scales a temperature and a speed are given on, and exact conversions
// between them: a number given in Fahrenheit or ft/s is converted from its
// exact decimal value and rounded once, so that 68.9 F is 20.5 C exactly,
// as the text 20.5 is; and a number's text on the other scale that reads
// back to the same double (20 C is 68 F).
#pragma once

#include "dialog/frequency_entry.h"
#include "numbers/constant_text.h"

namespace wl {

// The international foot, in ten-thousandths of a meter.
constexpr int kFootInTenThousandthsOfAMeter = 3048;
// The Fahrenheit scale: 32 F at 0 C, and 9 of its degrees to 5 of Celsius.
constexpr int kFahrenheitAtZeroCelsius = 32;
constexpr int kFahrenheitDegrees = 9, kCelsiusDegrees = 5;

// The air is worked in Celsius and m/s; Fahrenheit and ft/s are their
// partners.
enum class Scale { celsius, fahrenheit, metersPerSecond, feetPerSecond };

constexpr Scale partnerOf(Scale scale) {
    return scale == Scale::celsius           ? Scale::fahrenheit
           : scale == Scale::fahrenheit      ? Scale::celsius
           : scale == Scale::metersPerSecond ? Scale::feetPerSecond
                                             : Scale::metersPerSecond;
}

// The symbol that names a value's scale after its number ("20 C", "68F",
// "343 m/s"), as the command line and the page read it (a temperature's in
// either case).
inline constexpr const char* kScaleSymbols[] = {"C", "F", "m/s", "ft/s"};
static_assert(sizeof kScaleSymbols / sizeof kScaleSymbols[0] ==
                  static_cast<int>(Scale::feetPerSecond) + 1,
              "a symbol for every scale");
constexpr const char* symbolOf(Scale scale) {
    return kScaleSymbols[static_cast<int>(scale)];
}
// What a value's text ends in as the page's address writes it: its symbol,
// but none for Celsius, the scale a bare temperature is on.
constexpr const char* writtenSuffix(Scale scale) {
    return scale == Scale::celsius ? "" : symbolOf(scale);
}
constexpr int longestScaleSymbol() {
    int longest = 0;
    for (const char* symbol : kScaleSymbols) {
        longest = textLength(symbol) > longest ? textLength(symbol) : longest;
    }
    return longest;
}

// The number the text starts with (one readNumber takes) on the partner
// scale: its exact decimal value converted and rounded once to the nearest
// double, ties to even (±infinity past the largest).
double convertExactly(Scale from, const char* number);

// A number's text (read whole by readNumber) on a scale as the air works
// with it: Celsius and m/s as read, Fahrenheit and ft/s converted exactly
// to them. False for a text readNumber does not take.
bool readOnScale(Scale scale, const char* number, double& worked);

// Of the texts on the partner scale that readOnScale turns into the same
// double as the number's on its own, the one with the fewest significant
// digits (the nearer of two), written plainly where that fits a box's
// characters and else with an exponent: 20 C is 68 F, 20.5 C 68.9 F. Where
// none fits, the nearest text that does. False for a text readNumber does
// not take.
struct ScaleText {
    char text[kEntryMaxLength + 1];
};
bool textOnPartnerScale(Scale from, const char* number, ScaleText& text);

} // namespace wl
