/*
 * Finds the shortest decimal digits that read back to a given double or float, and writes a double
 * with three decimals. The build picks the route: std::to_chars, whose scientific text is taken
 * apart again, or the arithmetic here, which splits a value's bits into significand and exponent
 * and draws the digits from exact big integers. Both routes give the same form: sign, digits
 * without a point, and the first digit's power of ten. Values must be finite.
 */
#include "to_chars_text.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#if !WL_OWN_NUMBER_CONVERSIONS
#include <charconv>
#endif

namespace wl {

namespace {

// Exact integers big enough for the digit generation below: its largest,
// for the smallest subnormal, is 10^324 * 2^2 times 10 (about 1080 bits).
constexpr int kLimbs = 36;

// The sum of limb[i] * 2^(32 * i) over the first size limbs. The top limb in use is not zero, and
// zero itself has size 0; compare() relies on that. Limbs from size upward are uninitialized until
// written.
struct Big {
    std::uint32_t limb[kLimbs]; // least significant first
    int size = 0;
};

Big fromWhole(std::uint64_t value) {
    Big b;
    for (; value != 0; value >>= 32) {
        b.limb[b.size++] = static_cast<std::uint32_t>(value);
    }
    return b;
}

// The factor must not be zero, or zero limbs would stay on top. Product plus carry is at most
// (2^32 - 1) * 2^32, which 64 bits hold.
void multiply(Big& b, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < b.size; ++i) {
        const std::uint64_t v = std::uint64_t{b.limb[i]} * factor + carry;
        b.limb[i] = static_cast<std::uint32_t>(v);
        carry = v >> 32;
    }
    if (carry != 0) {
        assert(b.size < kLimbs);
        b.limb[b.size++] = static_cast<std::uint32_t>(carry);
    }
}

// n must not be negative. 10^9 is the largest power of ten in 32 bits: n = 20 multiplies by it
// twice, then by 10^2.
void multiplyByPowerOf10(Big& b, int n) {
    constexpr std::uint32_t kPowers[] = {1,      10,      100,      1000,      10000,
                                         100000, 1000000, 10000000, 100000000, 1000000000};
    for (; n >= 9; n -= 9) {
        multiply(b, kPowers[9]);
    }
    multiply(b, kPowers[n]);
}

void shiftLeft(Big& b, int bits) {
    const int limbs = bits / 32, rest = bits % 32;
    if (b.size == 0) {
        return;
    }
    assert(b.size + limbs + 1 <= kLimbs);
    b.limb[b.size] = 0;
    // Downwards, because the shift is in place and going up would overwrite limbs still to be
    // read. The first turn reads the limb just zeroed, which takes the bits pushed out of the old
    // top.
    for (int i = b.size; i >= 0; --i) {
        const std::uint32_t high = b.limb[i] << rest;
        const std::uint32_t low = rest != 0 && i > 0 ? b.limb[i - 1] >> (32 - rest) : 0;
        b.limb[i + limbs] = high | low;
    }
    for (int i = 0; i < limbs; ++i) {
        b.limb[i] = 0;
    }
    b.size += limbs + 1;
    while (b.size > 0 && b.limb[b.size - 1] == 0) {
        --b.size;
    }
}

int compare(const Big& a, const Big& b) {
    if (a.size != b.size) {
        return a.size < b.size ? -1 : 1;
    }
    for (int i = a.size - 1; i >= 0; --i) {
        if (a.limb[i] != b.limb[i]) {
            return a.limb[i] < b.limb[i] ? -1 : 1;
        }
    }
    return 0;
}

Big sum(const Big& a, const Big& b) {
    Big s;
    std::uint64_t carry = 0;
    const int size = a.size > b.size ? a.size : b.size;
    for (int i = 0; i < size; ++i) {
        carry += std::uint64_t{i < a.size ? a.limb[i] : 0} + (i < b.size ? b.limb[i] : 0);
        s.limb[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    s.size = size;
    if (carry != 0) {
        assert(size < kLimbs);
        s.limb[s.size++] = static_cast<std::uint32_t>(carry);
    }
    return s;
}

void subtract(Big& a, const Big& b) { // a >= b
    std::int64_t borrow = 0;
    for (int i = 0; i < a.size; ++i) {
        const std::int64_t v = std::int64_t{a.limb[i]} - (i < b.size ? b.limb[i] : 0) - borrow;
        borrow = v < 0;
        a.limb[i] = static_cast<std::uint32_t>(v + (borrow << 32));
    }
    while (a.size > 0 && a.limb[a.size - 1] == 0) {
        --a.size;
    }
}

// significand * 2^exponent, positive: the free-format digit generation of
// Steele and White as Burger and Dybvig give it, in exact integers. The
// value's neighbours are a gap apart, half a gap below when it is a power
// of two above the smallest normal; a decimal halfway between the value
// and a neighbour reads back to it when the significand is even.
ShortestDecimal digitsOf(std::uint64_t significand, int exponent, bool lowerCloser, double value) {
    // value = r / s; the decimals within m- below and m+ above it read back.
    Big r = fromWhole(significand), s = fromWhole(1), up = fromWhole(1), down = fromWhole(1);
    // The doubling makes half a gap a whole number. For 1.0 (significand 2^52, exponent -52,
    // lowerCloser) r and s are both 2^54, m+ is 2 and m- is 1, since the gap below is half the one
    // above.
    const int scale = lowerCloser ? 2 : 1; // r, s and m+ twice as large again
    if (exponent >= 0) {
        shiftLeft(r, exponent + scale);
        shiftLeft(s, scale);
        shiftLeft(up, exponent + scale - 1);
        shiftLeft(down, exponent);
    } else {
        shiftLeft(r, scale);
        shiftLeft(s, scale - exponent);
        shiftLeft(up, scale - 1);
    }
    const bool even = significand % 2 == 0;
    // The first digit's place: 10^k just above the value, or one below it.
    int k = static_cast<int>(std::ceil(std::log10(value) - 1e-10));
    // The power of ten goes into s or, for a negative k, into r and both margins, so nothing is
    // divided and all stays exact.
    if (k >= 0) {
        multiplyByPowerOf10(s, k);
    } else {
        multiplyByPowerOf10(r, -k);
        multiplyByPowerOf10(up, -k);
        multiplyByPowerOf10(down, -k);
    }
    const auto beyondHigh = [&](const Big& rest) {
        const int c = compare(sum(rest, up), s);
        return even ? c >= 0 : c > 0;
    };
    // The logarithm is an estimate, lowered a little so as not to come out too high; k is raised
    // here when the value or its upper margin reaches 10^k. For 1000, k starts at 3, r / s is 1,
    // and k becomes 4, so the exponent is 3.
    while (beyondHigh(r)) {
        multiply(s, 10);
        ++k;
    }
    ShortestDecimal d{false, 0, k - 1, {}};
    for (;;) {
        multiply(r, 10);
        multiply(up, 10);
        multiply(down, 10);
        int digit = 0;
        for (; compare(r, s) >= 0; ++digit) {
            subtract(r, s);
        }
        const int low = compare(r, down);
        const bool belowIsClose = even ? low <= 0 : low < 0;
        const bool aboveIsClose = beyondHigh(r);
        // The digits read back both as they are and with the last one raised: the nearer is taken,
        // a tie going to the even digit. A 9 is not raised to 10, since the step before, or the
        // adjustment of k, would have caught that case.
        if (belowIsClose && aboveIsClose) {
            const int twice = compare(sum(r, r), s);
            digit += twice > 0 || (twice == 0 && digit % 2 != 0);
        } else if (aboveIsClose) {
            ++digit;
        }
        assert(digit <= 9 && d.count < static_cast<int>(sizeof d.digits));
        d.digits[d.count++] = static_cast<char>('0' + digit);
        if (belowIsClose || aboveIsClose) {
            return d;
        }
    }
}

// Kept apart because zero has no logarithm to place its first digit by; -0.0 keeps its sign.
ShortestDecimal zero(bool negative) {
    return ShortestDecimal{negative, 1, 0, {'0'}};
}

#if !WL_OWN_NUMBER_CONVERSIONS

// "-d.ddde-XX" as to_chars writes it in scientific form.
template <typename Float> ShortestDecimal fromToChars(Float value) {
    char text[32];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    assert(written.ec == std::errc{});
    ShortestDecimal d{false, 0, 0, {}};
    const char* c = text;
    d.negative = *c == '-';
    c += d.negative;
    for (; *c != 'e'; ++c) {
        if (*c != '.') {
            d.digits[d.count++] = *c;
        }
    }
    // to_chars signs positive exponents too, so two characters are skipped, and it writes no '\0',
    // hence the bound at written.ptr. "-1.25e-07" gives the digits 125 and the exponent -7.
    const bool negativeExponent = c[1] == '-';
    for (c += 2; c < written.ptr; ++c) {
        d.exponent = d.exponent * 10 + (*c - '0');
    }
    d.exponent = negativeExponent ? -d.exponent : d.exponent;
    return d;
}

#endif

} // namespace

ShortestDecimal shortestDecimalDigits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>(bits >> 52) & 0x7ff;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    assert(biased != 0x7ff && "finite");
    if (biased == 0 && fraction == 0) {
        return zero(negative);
    }
    // Normal numbers have a hidden top bit, and 1075 is the bias 1023 plus 52 fraction bits: 1.0
    // is 2^52 * 2^-52. Subnormals lack that bit and share the exponent of biased 1.
    const std::uint64_t significand = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
    const int exponent = biased == 0 ? -1074 : biased - 1075;
    // Below a power of two the doubles lie half as far apart, except at biased 1, where the
    // subnormals beneath have the same spacing.
    ShortestDecimal d =
        digitsOf(significand, exponent, fraction == 0 && biased > 1, std::fabs(value));
    d.negative = negative;
    return d;
}

// Works on the float's own bits, since the gaps between floats set the margins: 0.1f gives the
// single digit 1, but widened to double first it would give 0.10000000149011612.
ShortestDecimal shortestDecimalDigits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 31) != 0;
    const int biased = static_cast<int>(bits >> 23) & 0xff;
    const std::uint32_t fraction = bits & ((std::uint32_t{1} << 23) - 1);
    assert(biased != 0xff && "finite");
    if (biased == 0 && fraction == 0) {
        return zero(negative);
    }
    const std::uint32_t significand = biased == 0 ? fraction : fraction | std::uint32_t{1} << 23;
    const int exponent = biased == 0 ? -149 : biased - 150;
    ShortestDecimal d = digitsOf(significand, exponent, fraction == 0 && biased > 1,
                                 std::fabs(static_cast<double>(value)));
    d.negative = negative;
    return d;
}

#if WL_OWN_NUMBER_CONVERSIONS

void appendFixed3ToChars(TextSink& sink, double value) {
    appendFixed3Digits(sink, value);
}

ShortestDecimal shortestDecimal(double value) {
    return shortestDecimalDigits(value);
}

ShortestDecimal shortestDecimal(float value) {
    return shortestDecimalDigits(value);
}

#else

void appendFixed3ToChars(TextSink& sink, double value) {
    // Tried in place first. On failure sink.next has not moved, so the text made below overwrites
    // whatever the try left. On success the terminator may land at sink.last, so that byte must
    // belong to the buffer.
    const std::to_chars_result direct =
        std::to_chars(sink.next, sink.last, value, std::chars_format::fixed, 3);
    if (direct.ec == std::errc{}) {
        sink.next = direct.ptr;
        *sink.next = '\0';
        return;
    }
    char text[24]; // "-9007199254740991.999" at most; cut where the sink ends
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed, 3);
    assert(written.ec == std::errc{});
    *written.ptr = '\0';
    appendText(sink, text);
}

ShortestDecimal shortestDecimal(double value) {
    return fromToChars(value);
}

ShortestDecimal shortestDecimal(float value) {
    return fromToChars(value);
}

#endif

} // namespace wl
