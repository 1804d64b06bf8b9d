// Reads a decimal number at the start of a text, as the dialog reads a
// typed entry: optional white space, an optional sign, digits with an
// optional ".", and an optional exponent marked by e, E, d or D. There are
// no hexadecimal, infinity or NaN forms, and the locale plays no part.
#pragma once

namespace wl {

struct DecimalReading {
    double value;    // the nearest double (±infinity past the largest), 0 when none
    const char* end; // just past the number; the text itself when there is none
};

DecimalReading readDecimal(const char* text);

// The readings of values given on the command line and in the page's
// address, each read whole (the text ends after it) unless `rest` is given,
// which gets what follows:
// a finite decimal number, not after white space;
bool readNumber(const char* text, double& value, const char** rest = nullptr);
// the same, but ±infinity past the largest double;
bool readDecimalNumber(const char* text, double& value);
// a whole decimal number in plain digits within the bounds.
bool readWhole(const char* text, long minimum, long maximum, long& value);

// The parts of a number readDecimal reads, for exact arithmetic on its
// digits: value = ±(integer digits . fraction digits) * 10^exponent.
struct DecimalParts {
    bool negative;
    const char* integer; // the digits before the point
    long long integerLength;
    const char* fraction; // those after it
    long long fractionLength;
    long long exponent; // saturated as the reading saturates it
};
// The text starts at the number's sign or first digit or point.
DecimalParts decimalParts(const char* number);

} // namespace wl
