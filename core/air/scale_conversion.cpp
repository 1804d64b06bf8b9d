// Temperatures and speeds read on their scales, converted exactly (scale_conversion.h).
#include "air/scale_conversion.h"

#include "numbers/decimal_reader.h"
#include "numbers/nearest_double.h"

#include <cassert>

namespace wl {

namespace {

// A value on the partner scale: (multiplier * value + addend) / divisor,
// times 10^shift.
struct Conversion {
    int multiplier, addend, divisor, shift;
};

Conversion conversionFrom(Scale from) {
    constexpr int kOffset = kCelsiusDegrees * kFahrenheitAtZeroCelsius;
    switch (from) {
    case Scale::fahrenheit: // (F - 32) * 5 / 9
        return {kCelsiusDegrees, -kOffset, kFahrenheitDegrees, 0};
    case Scale::celsius: // C * 9 / 5 + 32
        return {kFahrenheitDegrees, kOffset, kCelsiusDegrees, 0};
    case Scale::feetPerSecond:
        return {kFootInTenThousandthsOfAMeter, 0, 1, -4};
    case Scale::metersPerSecond:
        break;
    }
    return {1, 0, kFootInTenThousandthsOfAMeter, 4};
}

// The digits taken from the first not zero: with any divisor (up to 4
// digits) they give kExactDigits digits of the quotient.
constexpr int kWindowDigits = kExactDigits + 8;

// A number's digits, each at its place (the power of ten it counts).
struct Digits {
    DecimalParts parts;
    long long top;       // the place of the first digit written
    long long high, low; // of the first and the last digit not zero; low > high for none

    int at(long long place) const {
        if (place > high || place < low) {
            return 0;
        }
        const long long i = top - place;
        return (i < parts.integerLength ? parts.integer[i]
                                        : parts.fraction[i - parts.integerLength]) -
               '0';
    }
};

Digits digitsOf(const char* number) {
    Digits d{decimalParts(number), 0, -1, 0};
    d.top = d.parts.integerLength - 1 + d.parts.exponent;
    const long long length = d.parts.integerLength + d.parts.fractionLength;
    const auto digit = [&](long long i) {
        return i < d.parts.integerLength ? d.parts.integer[i]
                                         : d.parts.fraction[i - d.parts.integerLength];
    };
    long long first = 0, last = length - 1;
    while (first < length && digit(first) == '0') {
        ++first;
    }
    while (last >= first && digit(last) == '0') {
        --last;
    }
    if (first <= last) {
        d.high = d.top - first;
        d.low = d.top - last;
    }
    return d;
}

// multiplier * X + addend in ten's complement, its digits from a place up,
// one at a time: a carry of -1 past the last is a negative number's nines.
struct Walk {
    const Digits& x;
    int multiplier, addend;
    long long place;
    int carry = 0;

    int next() {
        const int t = multiplier * x.at(place) + carry + (place == 0 ? addend : 0);
        const int digit = (t % 10 + 10) % 10;
        carry = (t - digit) / 10;
        ++place;
        return digit;
    }
    // Whether every digit from here up is the same, 0 or (below zero) 9.
    bool done() const { return place > x.high && place > 0 && (carry == 0 || carry == -1); }
    // Whether the digits from here to the point are zeros.
    bool zerosToThePoint() const { return place > x.high && place < 0 && carry == 0; }
};

// digits[0 ... count) * 10^power, the last a sticky 1 where more were cut;
// none for zero.
struct Decimal {
    bool negative;
    int count;
    long long power;
    char digits[kExactDigits + 1];
};

// The exact value on the partner scale, cut to kExactDigits digits. With
// value = ±X, the dividend is ±(multiplier * X ± addend); a negative one's
// digits are the complement of its ten's complement. Every digit comes
// from the text itself, so that a long one, or one far below the point,
// stays exact; only the quotient is cut.
Decimal converted(Scale from, const char* number) {
    const Conversion c = conversionFrom(from);
    const Digits x = digitsOf(number);
    const int addend = x.parts.negative ? -c.addend : c.addend;
    const long long start = x.low < 0 ? x.low : 0;

    // Up from the last digit: the sign, the first and last digit not zero,
    // and the first not 9 above the last not zero (where a complement
    // begins).
    Walk walk{x, c.multiplier, addend, start};
    bool any = false, anyNot9 = false;
    long long high = 0, low = 0, not9 = 0;
    while (!walk.done()) {
        if (walk.zerosToThePoint()) {
            anyNot9 |= any;
            not9 = any ? -1 : not9;
            walk.place = 0;
            continue;
        }
        const long long place = walk.place;
        const int digit = walk.next();
        if (any && digit != 9) {
            anyNot9 = true;
            not9 = place;
        }
        if (digit != 0) {
            low = any ? low : place;
            any = true;
            high = place;
        }
    }
    const bool below = walk.carry < 0;
    Decimal result{x.parts.negative != below, 0, 0, {}};
    if (!any) {
        result.negative = addend == 0 && x.parts.negative; // as -0 * 0.3048 is
        return result;
    }

    // The dividend's digits from its first not zero.
    const long long first = !below ? high : anyNot9 ? not9 : low;
    const long long last = first - kWindowDigits + 1;
    const bool belowNotZero = low < last;
    Walk window{x, c.multiplier, addend, start < last ? start : last};
    while (window.place < last) {
        if (window.zerosToThePoint()) {
            window.place = last < 0 ? last : 0;
        } else {
            window.next();
        }
    }
    char dividend[kWindowDigits];
    for (int i = kWindowDigits - 1; i >= 0; --i) {
        dividend[i] = static_cast<char>(window.next());
    }
    int length = kWindowDigits;
    if (below) { // nines less each digit, ten less the last not zero
        while (!belowNotZero && dividend[length - 1] == 0) {
            --length;
        }
        for (int i = 0; i < length; ++i) {
            dividend[i] =
                static_cast<char>((i == length - 1 && !belowNotZero ? 10 : 9) - dividend[i]);
        }
    }

    // Long division into kExactDigits digits, a sticky one for the rest.
    while (!belowNotZero && dividend[length - 1] == 0) {
        --length;
    }
    int remainder = 0, i = 0;
    long long place = first, kept = 0;
    for (; result.count < kExactDigits; ++i, --place) {
        if (i >= length && remainder == 0) {
            break;
        }
        assert(i < length || !belowNotZero);
        const int v = remainder * 10 + (i < length ? dividend[i] : 0);
        remainder = v % c.divisor;
        if (result.count > 0 || v >= c.divisor) {
            result.digits[result.count++] = static_cast<char>('0' + v / c.divisor);
            kept = place;
        }
    }
    bool sticky = remainder != 0 || belowNotZero;
    for (; i < length && !sticky; ++i) {
        sticky = dividend[i] != 0;
    }
    while (!sticky && result.digits[result.count - 1] == '0') {
        --result.count;
        ++kept;
    }
    if (sticky) {
        result.digits[result.count++] = '1';
        --kept;
    }
    result.power = kept + c.shift;
    return result;
}

double nearest(const Decimal& d) {
    double magnitude = 0;
    if (d.count > 0) {
        const long long power = d.power > kPowerLimit    ? kPowerLimit
                                : d.power < -kPowerLimit ? -kPowerLimit
                                                         : d.power;
        magnitude = nearestDouble(d.digits, d.count, power);
    }
    return d.negative ? -magnitude : magnitude;
}

// A text of significant digits, its first at a place.
struct Candidate {
    bool negative;
    int count;
    long long leading;
    char digits[kEntryMaxLength + 1];
};

// The value's first `count` digits, one unit up in the last when `up`,
// without the zeros that end them.
Candidate cut(const Decimal& d, int count, bool up) {
    Candidate c{d.negative, count, d.power + d.count - 1, {}};
    for (int i = 0; i < count; ++i) {
        c.digits[i] = d.digits[i];
    }
    int i = count - 1;
    for (; up && i >= 0 && c.digits[i] == '9'; --i) {
        c.digits[i] = '0';
    }
    if (up && i >= 0) {
        ++c.digits[i];
    } else if (up) { // 99 up is 100
        c.digits[0] = '1';
        ++c.leading;
    }
    while (c.count > 1 && c.digits[c.count - 1] == '0') {
        --c.count;
    }
    return c;
}

int decimalDigitsOf(long long n) {
    int digits = 1;
    for (; n >= 10; n /= 10) {
        ++digits;
    }
    return digits;
}

// Plainly where that fits, else with an exponent; false where neither does.
bool write(const Candidate& c, ScaleText& out) {
    const long long plain = c.leading >= 0 ? (c.count > c.leading + 1 ? c.count + 1 : c.leading + 1)
                                           : c.count + 1 - c.leading;
    const long long magnitude = c.leading < 0 ? -c.leading : c.leading;
    const long long exponent =
        c.count + (c.count > 1) + 1 + (c.leading < 0) + decimalDigitsOf(magnitude);
    const bool plainly = c.negative + plain <= kEntryMaxLength;
    if (!plainly && c.negative + exponent > kEntryMaxLength) {
        return false;
    }
    char* p = out.text;
    if (c.negative) {
        *p++ = '-';
    }
    if (plainly) {
        for (long long place = c.leading > 0 ? c.leading : 0;
             place >= 0 || c.leading - place < c.count; --place) {
            const long long i = c.leading - place;
            *p++ = i >= 0 && i < c.count ? c.digits[i] : '0';
            if (place == 0 && c.leading - place + 1 < c.count) {
                *p++ = '.';
            }
        }
    } else {
        for (int i = 0; i < c.count; ++i) {
            *p++ = c.digits[i];
            if (i == 0 && c.count > 1) {
                *p++ = '.';
            }
        }
        *p++ = 'e';
        if (c.leading < 0) {
            *p++ = '-';
        }
        const int digits = decimalDigitsOf(magnitude);
        long long n = magnitude;
        for (int k = digits - 1; k >= 0; --k, n /= 10) {
            p[k] = static_cast<char>('0' + n % 10);
        }
        p += digits;
    }
    *p = '\0';
    return true;
}

} // namespace

double convertExactly(Scale from, const char* number) {
    return nearest(converted(from, number));
}

bool readOnScale(Scale scale, const char* number, double& worked) {
    double value = 0;
    if (!readNumber(number, value)) {
        return false;
    }
    const bool converts = scale == Scale::fahrenheit || scale == Scale::feetPerSecond;
    worked = converts ? convertExactly(scale, number) : value;
    return true;
}

bool textOnPartnerScale(Scale from, const char* number, ScaleText& text) {
    double worked = 0;
    if (!readOnScale(from, number, worked)) {
        return false;
    }
    const Scale to = partnerOf(from);
    const Decimal exact = converted(from, number);
    const auto readsBack = [&](const Candidate& c) {
        double back = 0;
        return write(c, text) && readOnScale(to, text.text, back) && back == worked;
    };
    // Zero has no significant digits at all.
    if (exact.count == 0 || readsBack(Candidate{false, 1, 0, {'0'}})) {
        text = ScaleText{"0"};
        return true;
    }
    const int most = exact.count < kEntryMaxLength ? exact.count : kEntryMaxLength;
    // The nearer of the two cuts first: by the digits after them, a tie
    // to the even one.
    const auto upIsNearer = [&](int count) {
        const char next = exact.digits[count];
        const bool more = exact.count > count + 1;
        const bool odd = (exact.digits[count - 1] - '0') % 2 != 0;
        return next > '5' || (next == '5' && (more || odd));
    };
    for (int count = 1; count <= most; ++count) {
        if (count == exact.count) {
            if (readsBack(cut(exact, count, false))) {
                return true;
            }
            break;
        }
        const bool up = upIsNearer(count);
        if (readsBack(cut(exact, count, up)) || readsBack(cut(exact, count, !up))) {
            return true;
        }
    }
    // None reads back within a box's characters: the nearest that fits.
    for (int count = most; count >= 1; --count) {
        if (write(cut(exact, count, count < exact.count && upIsNearer(count)), text)) {
            return true;
        }
    }
    text = ScaleText{"0"};
    return true;
}

} // namespace wl
