#include "number_text.h"

#include <cassert>
#include <cstring>
#if !WL_OWN_NUMBER_CONVERSIONS
#include <cstdio>
#endif

namespace wl {

namespace {

void appendChar(TextSink& sink, char c) {
    if (sink.next < sink.last) {
        *sink.next++ = c;
        *sink.next = '\0';
    }
}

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
    const std::int64_t wide = value;
    if (wide < 0) {
        appendChar(sink, '-');
    }
    appendDigits(sink, static_cast<std::uint64_t>(wide < 0 ? -wide : wide), 1);
}

void appendFixed3Digits(TextSink& sink, double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>(bits >> 52) & 0x7ff;
    // value = significand * 2^exponent, exactly.
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;
    if (biased != 0) {
        significand |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    assert(exponent <= 0 && "finite and below 2^53 in magnitude");
    // The thousandths, significand * 1000 * 2^exponent, fit in 63 bits
    // before the shift; what the shift drops decides the rounding.
    const std::uint64_t scaled = significand * 1000;
    const int shift = -exponent;
    std::uint64_t thousandths = 0; // from a shift of 64 or more: below one half
    if (shift == 0) {
        thousandths = scaled;
    } else if (shift < 64) {
        thousandths = scaled >> shift;
        const std::uint64_t dropped = scaled & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (dropped > half || (dropped == half && (thousandths & 1) != 0)) {
            ++thousandths;
        }
    }
    if ((bits >> 63) != 0) {
        appendChar(sink, '-'); // also for a negative value that rounds to zero
    }
    appendDigits(sink, thousandths / 1000, 1);
    appendChar(sink, '.');
    appendDigits(sink, thousandths % 1000, 3);
}

#if WL_OWN_NUMBER_CONVERSIONS

void appendInt(TextSink& sink, std::int32_t value) {
    appendIntDigits(sink, value);
}

void appendFixed3(TextSink& sink, double value) {
    appendFixed3Digits(sink, value);
}

#else

void appendInt(TextSink& sink, std::int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    appendText(sink, text);
}

void appendFixed3(TextSink& sink, double value) {
    assert(value == value && value < 9007199254740992.0 && value > -9007199254740992.0);
    char text[24]; // "-9007199254740991.999" at most
    std::snprintf(text, sizeof text, "%0.3f", value);
    appendText(sink, text);
}

#endif

} // namespace wl
