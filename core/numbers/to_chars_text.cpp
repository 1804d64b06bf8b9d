// Shortest and fixed number texts, by std::to_chars or worked out here (to_chars_text.h).
#include "numbers/to_chars_text.h"

#include "numbers/big_number.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#if !WL_OWN_NUMBER_CONVERSIONS
#include <charconv>
#endif

namespace wl {

namespace {

// significand * 2^exponent, positive: the free-format digit generation of
// Steele and White as Burger and Dybvig give it, in exact integers. The
// value's neighbours are a gap apart, half a gap below when it is a power
// of two above the smallest normal; a decimal halfway between the value
// and a neighbour reads back to it when the significand is even.
ShortestDecimal digitsOf(std::uint64_t significand, int exponent, bool lowerCloser) {
    // value = r / s; the decimals within m- below and m+ above it read back.
    Big r = bigOf(significand), s = bigOf(1), up = bigOf(1), down = bigOf(1);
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
    // The first digit's place: 10^k at most just above the value, as its
    // binary exponent tells it, and moved up below while the value reaches it.
    int length = 0;
    while (significand >> length != 0) {
        ++length;
    }
    int k = static_cast<int>((exponent + length - 1) * 0.30102999566398120);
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
    while (beyondHigh(r)) {
        multiplyAdd(s, 10, 0);
        ++k;
    }
    ShortestDecimal d{false, 0, k - 1, {}};
    for (;;) {
        multiplyAdd(r, 10, 0);
        multiplyAdd(up, 10, 0);
        multiplyAdd(down, 10, 0);
        int digit = 0;
        for (; compare(r, s) >= 0; ++digit) {
            subtract(r, s);
        }
        const int low = compare(r, down);
        const bool belowIsClose = even ? low <= 0 : low < 0;
        const bool aboveIsClose = beyondHigh(r);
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

ShortestDecimal zero(bool negative) {
    return ShortestDecimal{negative, 1, 0, {'0'}};
}

#if !WL_OWN_NUMBER_CONVERSIONS || WL_PAGE_NUMBERS

// "-d.ddde-XX", as to_chars and the page's script write a number in
// scientific form.
ShortestDecimal fromScientific(const char* c, const char* end) {
    ShortestDecimal d{false, 0, 0, {}};
    d.negative = *c == '-';
    c += d.negative;
    for (; *c != 'e'; ++c) {
        if (*c != '.') {
            d.digits[d.count++] = *c;
        }
    }
    const bool negativeExponent = c[1] == '-';
    for (c += 2; c < end; ++c) {
        d.exponent = d.exponent * 10 + (*c - '0');
    }
    d.exponent = negativeExponent ? -d.exponent : d.exponent;
    return d;
}

#endif

#if !WL_OWN_NUMBER_CONVERSIONS

template <typename Float> ShortestDecimal fromToChars(Float value) {
    char text[32];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    assert(written.ec == std::errc{});
    return fromScientific(text, written.ptr);
}

#endif

// A finite value's sign, significand and power of two from its bits: for a
// double 52 fraction bits and an exponent bias of 1023, for a float 23 and 127.
template <typename Float, typename Bits, int kFractionBits>
ShortestDecimal shortestOfBits(Float value) {
    Bits bits;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    constexpr int kExponentBits = 8 * sizeof bits - 1 - kFractionBits;
    constexpr int kMaxBiased = (1 << kExponentBits) - 1;
    constexpr int kBias = kMaxBiased / 2 + kFractionBits; // of the whole significand
    const bool negative = (bits >> (8 * sizeof bits - 1)) != 0;
    const int biased = static_cast<int>(bits >> kFractionBits) & kMaxBiased;
    const Bits fraction = bits & ((Bits{1} << kFractionBits) - 1);
    assert(biased != kMaxBiased && "finite");
    if (biased == 0 && fraction == 0) {
        return zero(negative);
    }
    const Bits significand = biased == 0 ? fraction : fraction | Bits{1} << kFractionBits;
    const int exponent = biased == 0 ? 1 - kBias : biased - kBias;
    ShortestDecimal d = digitsOf(significand, exponent, fraction == 0 && biased > 1);
    d.negative = negative;
    return d;
}

// By the library where it has floating-point to_chars, else worked out here.
template <typename Float> ShortestDecimal shortest(Float value) {
#if WL_OWN_NUMBER_CONVERSIONS
    return shortestDecimalDigits(value);
#else
    return fromToChars(value);
#endif
}

} // namespace

ShortestDecimal shortestDecimalDigits(double value) {
    return shortestOfBits<double, std::uint64_t, 52>(value);
}

ShortestDecimal shortestDecimalDigits(float value) {
    return shortestOfBits<float, std::uint32_t, 23>(value);
}

#if WL_OWN_NUMBER_CONVERSIONS

void appendFixed3ToChars(TextSink& sink, double value) {
    appendFixed3Digits(sink, value);
}

#else

void appendFixed3ToChars(TextSink& sink, double value) {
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

#endif

#if WL_PAGE_NUMBERS

// The page's own build asks its script: the browser's engine writes a
// double's shortest decimal that reads back as to_chars does
// (Number.prototype.toExponential), where the digits worked out here would
// be 2 KB of the page.
extern "C" __attribute__((import_module("page"), import_name("shortest_text"))) void
wl_page_shortest_text(double value, char* text, int size);

ShortestDecimal shortestDecimal(double value) {
    char text[32];
    wl_page_shortest_text(value, text, sizeof text);
    return fromScientific(text, text + std::strlen(text));
}

#else

ShortestDecimal shortestDecimal(double value) {
    return shortest(value);
}

#endif

ShortestDecimal shortestDecimal(float value) {
    return shortest(value);
}

} // namespace wl
