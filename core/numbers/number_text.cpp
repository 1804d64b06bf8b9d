// Numbers written as the C library's printf writes them (number_text.h).
#include "numbers/number_text.h"

#include "numbers/big_number.h"

#include <cassert>
#include <cstring>
#if !WL_OWN_NUMBER_CONVERSIONS
#include <cstdio>
#endif

namespace wl {

namespace {

// Adds one character and moves the terminator along with it, so the buffer is a complete string
// after each call. Once next reaches last the sink is full and further characters are dropped
// without a sign to the caller.
void appendChar(TextSink& sink, char c) {
    if (sink.next < sink.last) {
        *sink.next++ = c;
        *sink.next = '\0';
    }
}

// Works the digits out last first, then writes them in reverse. The loop body runs before its
// test, so 0 still gives one digit, and minimumDigits pads with leading zeros: 5 with a minimum of
// 3 gives "005". The 20 places hold the longest 64-bit value, so the minimum must not exceed 20.
void appendDigits(TextSink& sink, std::uint64_t value, int minimumDigits) {
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0 || count < minimumDigits);
    while (count > 0) {
        appendChar(sink, digits[--count]);
    }
}

} // namespace

TextSink textSink(char* buffer, std::size_t size) {
    // One byte goes to the terminator: at size 1, next and last are equal from the start and
    // nothing is taken. A size of 0 would put last before the buffer.
    assert(size >= 1);
    buffer[0] = '\0';
    return TextSink{buffer, buffer + size - 1};
}

void appendText(TextSink& sink, const char* text) {
    while (*text != '\0') {
        appendChar(sink, *text++);
    }
}

void appendIntDigits(TextSink& sink, std::int32_t value) {
    // Widened before the sign is dropped, as -2147483648 has no positive counterpart in 32 bits.
    const std::int64_t wide = value;
    if (wide < 0) {
        appendChar(sink, '-');
    }
    appendDigits(sink, static_cast<std::uint64_t>(wide < 0 ? -wide : wide), 1);
}

namespace {

// value = significand * 2^exponent exactly, and its sign.
struct Binary {
    std::uint64_t significand;
    int exponent;
    bool negative;
};

// Takes the double's bits apart without rounding. 1.0 has the biased exponent 1023 and gives 2^52
// * 2^-52. Either zero gives significand 0, with the sign kept apart so that -0 still shows it.
Binary binaryOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>(bits >> 52) & 0x7ff;
    Binary b{bits & ((std::uint64_t{1} << 52) - 1), -1074, (bits >> 63) != 0};
    // A normal double has an implied top bit, added here; a subnormal or zero has none and keeps
    // the exponent -1074.
    if (biased != 0) {
        b.significand |= std::uint64_t{1} << 52;
        b.exponent = biased - 1075;
    }
    return b;
}

constexpr std::uint64_t kPowersOf10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// |value| * 10^power, below 2^32: its whole part, and rounded to the
// nearest, ties to even.
struct Scaled {
    std::uint32_t whole, rounded;
};
// Splits 10^power into 5^power and 2^power: the fives multiply the numerator or the denominator,
// and the twos join the binary exponent as a single shift. The quotient is then an exact integer
// division, with nothing lost before the rounding.
Scaled timesPowerOf10(const Binary& b, int power) {
    Big numerator = bigOf(b.significand), denominator = bigOf(1);
    if (power >= 0) {
        multiplyByPowerOf5(numerator, power);
    } else {
        multiplyByPowerOf5(denominator, -power);
    }
    const int twos = b.exponent + power;
    shiftLeft(twos >= 0 ? numerator : denominator, twos >= 0 ? twos : -twos);
    std::uint32_t quotient = 0;
    Big shifted = denominator;
    shiftLeft(shifted, 31);
    // Long division in binary, one quotient bit a step from bit 31 down, which is why the result
    // must stay below 2^32. The numerator ends as the remainder.
    for (int at = 31; at >= 0; --at, halve(shifted)) {
        if (compare(shifted, numerator) <= 0) {
            subtract(numerator, shifted);
            quotient |= std::uint32_t{1} << at;
        }
    }
    shiftLeft(numerator, 1); // twice the remainder, against the divisor
    const int half = compare(numerator, denominator);
    // A remainder of exactly half the divisor rounds up only an odd quotient: 2.5 at power 0 stays
    // 2, and 3.5 becomes 4.
    const bool up = half > 0 || (half == 0 && (quotient & 1) != 0);
    return {quotient, quotient + (up ? 1u : 0u)};
}

} // namespace

void appendFixedDigits(TextSink& sink, double value, int decimals) {
    assert(decimals >= 0 && decimals <= 3);
    const Binary b = binaryOf(value);
    // Above this range the shift below would be negative.
    assert(b.exponent <= 0 && "finite and below 2^53 in magnitude");
    // The value in units of the last decimal, significand * 10^decimals *
    // 2^exponent, fits in 63 bits before the shift; what the shift drops
    // decides the rounding.
    const std::uint64_t unit = kPowersOf10[decimals];
    const std::uint64_t scaled = b.significand * unit;
    const int shift = -b.exponent;
    std::uint64_t units = 0; // from a shift of 64 or more: below one half
    // A shift of 0 stands apart because half would need a shift by -1; one of 64 or more is
    // undefined on a 64-bit integer.
    if (shift == 0) {
        units = scaled;
    } else if (shift < 64) {
        units = scaled >> shift;
        const std::uint64_t dropped = scaled & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        // With three decimals 0.0625 is 62.5 units, a tie that stays at the even 62 and gives
        // "0.062"; 0.1875 is 187.5 units and gives "0.188".
        if (dropped > half || (dropped == half && (units & 1) != 0)) {
            ++units;
        }
    }
    if (b.negative) {
        appendChar(sink, '-'); // also for a negative value that rounds to zero
    }
    appendDigits(sink, units / unit, 1);
    if (decimals > 0) {
        appendChar(sink, '.');
        // Padded to the full number of decimals: 1005 thousandths split into 1 and 5, written
        // "1.005".
        appendDigits(sink, units % unit, decimals);
    }
}

void appendFixed3Digits(TextSink& sink, double value) {
    appendFixedDigits(sink, value, 3);
}

// Finds six rounded digits and their decimal exponent, strips the ending zeros, then lays the rest
// out in plain or scientific form.
void appendGeneralDigits(TextSink& sink, double value) {
    constexpr int kPrecision = 6; // "%g"'s significant digits
    const Binary b = binaryOf(value);
    assert(b.exponent < 972 && "finite");
    if (b.negative) {
        appendChar(sink, '-');
    }
    // Zero has no leading digit, so the search for its exponent below would never end.
    if (b.significand == 0) {
        appendChar(sink, '0');
        return;
    }
    // The value's decimal exponent, first as its binary one suggests, then
    // as its six leading digits show it; rounding them can carry into a
    // seventh, which is the next exponent's.
    int length = 0;
    while (b.significand >> length != 0) {
        ++length;
    }
    // The factor is log10(2). The estimate can be one off either way: 15 starts at 0 and moves up
    // to 1, while 0.5 starts at 0 and moves down to -1.
    int exponent = static_cast<int>((b.exponent + length - 1) * 0.30102999566398120);
    Scaled scaled{};
    for (;;) {
        scaled = timesPowerOf10(b, kPrecision - 1 - exponent);
        // Tests the whole part, not the rounded one, so that a carry from rounding cannot send the
        // loop back and forth between two exponents.
        if (scaled.whole >= kPowersOf10[kPrecision]) {
            ++exponent;
        } else if (scaled.whole < kPowersOf10[kPrecision - 1]) {
            --exponent;
        } else {
            break;
        }
    }
    std::uint32_t digits = scaled.rounded;
    // 999999.5 has the whole part 999999 and rounds to 1000000; it becomes 100000 with exponent 6,
    // written "1e+06".
    if (digits == kPowersOf10[kPrecision]) {
        digits /= 10;
        ++exponent;
    }
    // The digits without the zeros that end them, and where the point goes.
    int count = kPrecision;
    while (count > 1 && digits % 10 == 0) {
        digits /= 10;
        --count;
    }
    char text[kPrecision];
    for (int i = count - 1; i >= 0; --i, digits /= 10) {
        text[i] = static_cast<char>('0' + digits % 10);
    }
    const bool scientific = exponent < -4 || exponent >= kPrecision;
    const int before = scientific ? 1 : exponent + 1; // digits before the point
    // 0.00123 has exponent -3, so before is -2: "0." and two zeros come ahead of the digits 123.
    if (before <= 0) {
        appendChar(sink, '0');
        appendChar(sink, '.');
        for (int i = before; i < 0; ++i) {
            appendChar(sink, '0');
        }
    }
    for (int i = 0; i < count; ++i) {
        // The point is written only when a digit follows it, so 100 gets none.
        if (i == before && before > 0) {
            appendChar(sink, '.');
        }
        appendChar(sink, text[i]);
    }
    // Puts back stripped zeros that stand before the point: 1200 keeps the digits 12 with before
    // at 4, and needs two more.
    for (int i = count; i < before; ++i) {
        appendChar(sink, '0');
    }
    if (scientific) {
        appendChar(sink, 'e');
        appendChar(sink, exponent < 0 ? '-' : '+');
        // At least two exponent digits, as printf writes them.
        appendDigits(sink, static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent), 2);
    }
}

#if WL_OWN_NUMBER_CONVERSIONS

void appendInt(TextSink& sink, std::int32_t value) {
    appendIntDigits(sink, value);
}

void appendFixed3(TextSink& sink, double value) {
    appendFixed3Digits(sink, value);
}

void appendFixed(TextSink& sink, double value, int decimals) {
    appendFixedDigits(sink, value, decimals);
}

void appendGeneral(TextSink& sink, double value) {
    appendGeneralDigits(sink, value);
}

#else

void appendInt(TextSink& sink, std::int32_t value) {
    char text[16];
    // Formatted in a local buffer first, so that appendText cuts the text where the sink ends.
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    appendText(sink, text);
}

void appendFixed3(TextSink& sink, double value) {
    assert(value == value && value < 9007199254740992.0 && value > -9007199254740992.0);
    char text[24]; // "-9007199254740991.999" at most
    std::snprintf(text, sizeof text, "%0.3f", value);
    appendText(sink, text);
}

void appendFixed(TextSink& sink, double value, int decimals) {
    assert(value == value && value < 9007199254740992.0 && value > -9007199254740992.0);
    assert(decimals >= 0 && decimals <= 3);
    char text[24];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    appendText(sink, text);
}

void appendGeneral(TextSink& sink, double value) {
    // The first test refuses NaN, the second infinity, whose difference with itself is NaN.
    assert(value == value && value - value == 0);
    char text[16]; // "-1.23457e-308" at most
    std::snprintf(text, sizeof text, "%g", value);
    appendText(sink, text);
}

#endif

} // namespace wl
