// The tool's texts by to_chars: "%0.3f" must be the C library's, byte for
// byte, and the shortest decimals worked out here std::to_chars's, digit for
// digit, checked against this build's to_chars where its library has one
// (the page's libc++ has none; the core dump compares it with the others).
#include "numbers/to_chars_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#if !defined(_LIBCPP_VERSION) || _LIBCPP_VERSION >= 14000
#include <charconv>
#define WL_TO_CHARS_FLOATING 1
#endif

namespace wl {
namespace {

// As to_chars writes it in scientific form: "-1.25e-07".
std::string scientific(const ShortestDecimal& d) {
    std::string text = d.negative ? "-" : "";
    text += d.digits[0];
    if (d.count > 1) {
        text += '.';
        text.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+',
                  d.exponent < 0 ? -d.exponent : d.exponent);
    return text + exponent;
}

TEST(ToCharsText, Fixed3IsPrintfs) {
    const auto same = [](double value) {
        char expected[40], seen[40];
        std::snprintf(expected, sizeof expected, "%0.3f", value);
        TextSink sink = textSink(seen, sizeof seen);
        appendFixed3ToChars(sink, value);
        return std::string(expected) == seen;
    };
    // Cut where the text ends, as snprintf cuts it.
    char cut[6];
    TextSink sink = textSink(cut, sizeof cut);
    appendText(sink, "12");
    appendFixed3ToChars(sink, 3.25);
    EXPECT_STREQ("123.2", cut);
    for (double value : {0.0, -0.0, 0.0005, 0.0015, 999.9995, -0.0004, 1e-300, 9007199254740991.0,
                         -9007199254740991.0, 4503599627370495.5, 13560.001}) {
        EXPECT_TRUE(same(value)) << value;
    }
    // Exact ties at the third decimal, the odd sixteenths, and their neighbours.
    for (int j = 0; j < 50000; ++j) {
        const double tie = (2.0 * j + 1) / 16;
        for (double value : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300), -tie}) {
            ASSERT_TRUE(same(value)) << value;
        }
    }
    std::uint64_t state = 0x2545f4914f6cdd1du;
    for (int i = 0; i < 300000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        const double value = std::ldexp(static_cast<double>(state >> 11), -53) *
                             std::ldexp(1.0, static_cast<int>(state % 60) - 20);
        ASSERT_TRUE(same(value)) << value;
    }
}

TEST(ShortestDecimal, KnownValues) {
    const struct {
        double value;
        const char* text;
    } doubles[] = {
        {0.0, "0e+00"},
        {-0.0, "-0e+00"},
        {0.1, "1e-01"},
        {0.3048, "3.048e-01"},
        {343.21462268256795, "3.4321462268256795e+02"},
        {1.0 / 3, "3.333333333333333e-01"},
        {2.0 / 3, "6.666666666666666e-01"},
        {-40.0, "-4e+01"},
        {1e23, "1e+23"},
        {9007199254740992.0, "9.007199254740992e+15"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {1e-310, "1e-310"},
        {std::ldexp(1.0, -1073), "1e-323"},
        {std::ldexp(1.0, 60), "1.152921504606847e+18"},
    };
    for (const auto& known : doubles) {
        EXPECT_EQ(scientific(shortestDecimalDigits(known.value)), known.text);
        EXPECT_EQ(scientific(shortestDecimal(known.value)), known.text);
    }
    const struct {
        float value;
        const char* text;
    } floats[] = {
        {0.31f, "3.1e-01"},
        {16777216.0f, "1.6777216e+07"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::min(), "1.1754944e-38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {1.0f / 3, "3.3333334e-01"},
    };
    for (const auto& known : floats) {
        EXPECT_EQ(scientific(shortestDecimalDigits(known.value)), known.text);
        EXPECT_EQ(scientific(shortestDecimal(known.value)), known.text);
    }
}

#if WL_TO_CHARS_FLOATING

template <typename Float> std::string toChars(Float value) {
    char text[64];
    const std::to_chars_result r =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    return std::string(text, r.ptr);
}

std::uint64_t next(std::uint64_t& state) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

TEST(ShortestDecimal, IsToCharsForEveryKindOfValue) {
    // Every power of two, where the neighbour below is nearer than the one above.
    for (int e = -1074; e <= 1023; ++e) {
        const double value = std::ldexp(1.0, e);
        ASSERT_EQ(scientific(shortestDecimalDigits(value)), toChars(value)) << "2^" << e;
        ASSERT_EQ(scientific(shortestDecimal(value)), toChars(value)) << "2^" << e;
    }
    for (int e = -149; e <= 127; ++e) {
        const float value = std::ldexp(1.0f, e);
        ASSERT_EQ(scientific(shortestDecimalDigits(value)), toChars(value)) << "2^" << e;
    }
    // Any bits: subnormals, every exponent, both signs; and the tool's own
    // range, where the lengths and frequencies lie.
    std::uint64_t state = 0x9e3779b97f4a7c15u;
    for (int i = 0; i < 500000; ++i) {
        std::uint64_t bits = next(state);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) {
            continue;
        }
        ASSERT_EQ(scientific(shortestDecimalDigits(value)), toChars(value)) << "bits " << bits;
        ASSERT_EQ(scientific(shortestDecimal(value)), toChars(value)) << "bits " << bits;
        const double inRange = std::ldexp(static_cast<double>(bits >> 11), -53) * 1e6;
        ASSERT_EQ(scientific(shortestDecimalDigits(inRange)), toChars(inRange)) << inRange;
        const auto floatBits = static_cast<std::uint32_t>(bits);
        float single;
        std::memcpy(&single, &floatBits, sizeof single);
        if (std::isfinite(single)) {
            ASSERT_EQ(scientific(shortestDecimalDigits(single)), toChars(single))
                << "bits " << floatBits;
        }
    }
}

#endif

} // namespace
} // namespace wl
