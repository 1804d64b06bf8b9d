// A decimal number at the start of a text, read as the dialog reads it (decimal_reader.h).
#include "numbers/decimal_reader.h"

#include "numbers/float_checks.h"
#include "numbers/nearest_double.h"

#if !WL_OWN_NUMBER_CONVERSIONS
#include <cerrno>
#include <stdlib.h> // strtod: on mingw this header maps it to the C99 conversion
#endif

namespace wl {

namespace {

// Digits past these fold into one sticky digit (nearest_double.h).
constexpr int kKeptDigits = kExactDigits;
// Exponents and scales saturate here, far beyond any text's length, so the
// counters cannot overflow and their sum stays exact.
constexpr long long kExponentLimit = 1000000000000000LL;

bool isEntrySpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isExponentMarker(char c) {
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

long long clampTo(long long v, long long limit) {
    return v > limit ? limit : v < -limit ? -limit : v;
}

long long saturate(long long v) {
    return clampTo(v, kExponentLimit);
}

// The number written out for strtod as an optional sign, the significant
// digits as an integer, and "e" with a power of ten; or those digits and the
// power read here.
struct Decimal {
    // sign, kept digits, a sticky digit, "e", sign and up to 6 exponent digits, zero
    char text[1 + kKeptDigits + 1 + 2 + 6 + 1];
    int length = 1;      // text[0] is kept for the sign
    int count = 0;       // significant digits kept
    long long scale = 0; // value = digits * 10^scale
    bool sticky = false;

    void keep(char c) {
        text[length++] = c;
        ++count;
    }

    void addIntegerDigit(char c) {
        if (count == 0 && c == '0') {
            return;
        }
        if (count < kKeptDigits) {
            keep(c);
        } else {
            sticky |= c != '0';
            scale = saturate(scale + 1);
        }
    }

    void addFractionDigit(char c) {
        if (count == 0 && c == '0') {
            scale = saturate(scale - 1);
        } else if (count < kKeptDigits) {
            keep(c);
            scale = saturate(scale - 1);
        } else {
            sticky |= c != '0';
        }
    }

    // The kept digits and the sticky one; returns the power of ten.
    long long close(long long exponent) {
        if (sticky) {
            text[length++] = '1';
            ++count;
            scale -= 1;
            sticky = false;
        }
        return clampTo(scale + exponent, kPowerLimit);
    }

    // The nearest double, read here (nearest_double.h) without strtod.
    double nearest(long long exponent) {
        const long long power = close(exponent);
        return nearestDouble(text + 1, count, power);
    }

    // Finishes the text with the sticky digit and the power of ten; returns
    // where it starts.
    const char* finish(bool negative, long long exponent) {
        long long power = close(exponent);
        text[length++] = 'e';
        if (power < 0) {
            text[length++] = '-';
            power = -power;
        }
        char reversed[8];
        int n = 0;
        do {
            reversed[n++] = static_cast<char>('0' + power % 10);
            power /= 10;
        } while (power != 0);
        while (n > 0) {
            text[length++] = reversed[--n];
        }
        text[length] = '\0';
        if (negative) {
            text[0] = '-';
            return text;
        }
        return text + 1;
    }
};

// Reads an exponent (at least one digit after an optional sign) at p.
// Returns where it ends, or p itself when there is none.
const char* readExponent(const char* p, long long& exponent) {
    const char* q = p;
    bool negative = false;
    if (*q == '+' || *q == '-') {
        negative = *q == '-';
        ++q;
    }
    if (!isDigit(*q)) {
        return p;
    }
    long long value = 0;
    for (; isDigit(*q); ++q) {
        value = saturate(value * 10 + (*q - '0'));
    }
    exponent = negative ? -value : value;
    return q;
}

} // namespace

DecimalReading readDecimal(const char* text) {
    const char* p = text;
    while (isEntrySpace(*p)) {
        ++p;
    }
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }

    Decimal number;
    bool anyDigit = false;
    for (; isDigit(*p); ++p) {
        number.addIntegerDigit(*p);
        anyDigit = true;
    }
    if (*p == '.') {
        for (++p; isDigit(*p); ++p) {
            number.addFractionDigit(*p);
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return {0.0, text};
    }
    long long exponent = 0;
    if (isExponentMarker(*p)) {
        const char* after = readExponent(p + 1, exponent);
        if (after != p + 1) { // a marker without a well-formed exponent ends the number
            p = after;
        }
    }
    if (number.count == 0) {
        return {negative ? -0.0 : 0.0, p};
    }
#if WL_OWN_NUMBER_CONVERSIONS
    const double magnitude = number.nearest(exponent);
    return {negative ? -magnitude : magnitude, p};
#else
    // Only digits, a sign and "e" reach the conversion, so no locale's
    // decimal point can change its reading.
    const char* normalised = number.finish(negative, exponent);
    const int savedErrno = errno;
    const double value = strtod(normalised, nullptr); // ±HUGE_VAL on overflow
    errno = savedErrno;
    return {value, p};
#endif
}

bool readDecimalNumber(const char* text, double& value) {
    if (isEntrySpace(*text)) {
        return false;
    }
    const DecimalReading reading = readDecimal(text);
    if (reading.end == text || *reading.end != '\0') {
        return false;
    }
    value = reading.value;
    return true;
}

bool readNumber(const char* text, double& value, const char** rest) {
    if (isEntrySpace(*text)) {
        return false;
    }
    const DecimalReading reading = readDecimal(text);
    // (No infinity: a finite double minus itself is zero.)
    if (reading.end == text || reading.value - reading.value != 0) {
        return false;
    }
    if (rest != nullptr) {
        *rest = reading.end;
    } else if (*reading.end != '\0') {
        return false;
    }
    value = reading.value;
    return true;
}

DecimalParts decimalParts(const char* number) {
    DecimalParts parts{*number == '-', nullptr, 0, nullptr, 0, 0};
    const char* p = number + (*number == '+' || *number == '-');
    parts.integer = p;
    while (isDigit(*p)) {
        ++p;
    }
    parts.integerLength = p - parts.integer;
    p += *p == '.';
    parts.fraction = p;
    while (isDigit(*p)) {
        ++p;
    }
    parts.fractionLength = p - parts.fraction;
    if (isExponentMarker(*p)) {
        readExponent(p + 1, parts.exponent);
    }
    return parts;
}

bool readWhole(const char* text, long minimum, long maximum, long& value) {
    long parsed = 0;
    const char* p = text;
    for (; isDigit(*p); ++p) {
        parsed = parsed * 10 + (*p - '0');
        if (parsed > maximum) {
            return false;
        }
    }
    if (p == text || *p != '\0' || parsed < minimum) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace wl
