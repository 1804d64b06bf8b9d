// The decimal texts worked out without printf must be the C library's, byte
// for byte: checked here against this build's own snprintf.
#include "numbers/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace wl {
namespace {

std::string digitsOf(double value) {
    char text[40];
    TextSink sink = textSink(text, sizeof text);
    appendFixed3Digits(sink, value);
    return text;
}

std::string printfOf(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%0.3f", value);
    return text;
}

// A double from 64 random bits, its exponent cut to below 2^53.
double fromBits(std::uint64_t bits) {
    const std::uint64_t exponent = (bits >> 52) & 0x7ff;
    bits = (bits & ~(std::uint64_t{0x7ff} << 52)) | ((exponent % (1023 + 53)) << 52);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(NumberText, Fixed3IsPrintfsForEveryKindOfValue) {
    const double max = 9007199254740991.0; // 2^53 - 1
    const double edges[] = {0.0,
                            -0.0,
                            0.0005,
                            0.0015,
                            0.9995,
                            999.9995,
                            1e-300,
                            std::numeric_limits<double>::denorm_min(),
                            0.0625,
                            0.1875,
                            -0.0625,
                            -0.0004,
                            4503599627370495.5,
                            max,
                            -max,
                            1130.0,
                            35030.002};
    for (double value : edges) {
        EXPECT_EQ(printfOf(value), digitsOf(value)) << "value " << value;
    }
    // Exact ties at the third decimal are the odd sixteenths: ties to even.
    // Around each, the neighbouring doubles round away from it.
    for (int j = 0; j < 200000; ++j) {
        const double tie = (2.0 * j + 1) / 16;
        for (double value : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300), -tie}) {
            ASSERT_EQ(printfOf(value), digitsOf(value)) << "value " << value;
        }
    }
    std::uint64_t state = 0x9e3779b97f4a7c15u; // any fixed sequence
    for (int i = 0; i < 1000000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        const double value = fromBits(state);
        ASSERT_EQ(printfOf(value), digitsOf(value)) << "bits " << state;
    }
}

// "%.*f" with 0 to 3 decimals and "%g", from this file's digits and printf's.
struct Texts {
    std::string digits, printf;
};
Texts textsOf(double value, int decimals) { // decimals < 0: "%g"
    char text[40], expected[40];
    TextSink sink = textSink(text, sizeof text);
    if (decimals < 0) {
        appendGeneralDigits(sink, value);
        std::snprintf(expected, sizeof expected, "%g", value);
    } else {
        appendFixedDigits(sink, value, decimals);
        std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
    }
    return {text, expected};
}

TEST(NumberText, FixedAndGeneralArePrintfs) {
    const double edges[] = {0.0,
                            -0.0,
                            0.5,
                            1.5,
                            2.5,
                            0.125,
                            0.375,
                            -0.005,
                            0.0001,
                            0.00001,
                            9.9999949e-5,
                            9.999995e-5,
                            999999.4,
                            999999.5,
                            1e6,
                            123456.5,
                            123455.5,
                            -50,
                            60,
                            101.325,
                            20.0000005,
                            0.1,
                            343.21,
                            1126.0,
                            32808.4,
                            1e-300,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(),
                            -std::numeric_limits<double>::max(),
                            4503599627370495.5};
    for (double value : edges) {
        for (int decimals = -1; decimals <= 3; ++decimals) {
            if (decimals >= 0 && !(std::fabs(value) < 9007199254740992.0)) {
                continue; // "%.*f" is for values below 2^53
            }
            const Texts t = textsOf(value, decimals);
            EXPECT_EQ(t.printf, t.digits) << "value " << value << ", decimals " << decimals;
        }
    }
    std::uint64_t state = 0x2545f4914f6cdd1du; // any fixed sequence
    for (int i = 0; i < 300000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        double any;
        std::memcpy(&any, &state, sizeof any);
        if (std::isfinite(any)) {
            const Texts general = textsOf(any, -1);
            ASSERT_EQ(general.printf, general.digits) << "bits " << state;
        }
        const Texts fixed = textsOf(fromBits(state), static_cast<int>(state % 4));
        ASSERT_EQ(fixed.printf, fixed.digits) << "bits " << state << ", decimals " << state % 4;
    }
}

// "%g" of the numbers an air is given in (a few decimals, up to thousands),
// which random bits seldom are; and the halves that tie at the sixth digit.
TEST(NumberText, GeneralOfRoomValuesIsPrintfs) {
    for (int i = 0; i <= 500000; ++i) {
        for (double value : {i / 1000.0, i / 1024.0, -i / 10.0, 100000 + i * 1.5}) {
            const Texts t = textsOf(value, -1);
            ASSERT_EQ(t.printf, t.digits) << "value " << value;
        }
    }
}

TEST(NumberText, IntIsPrintfs) {
    for (std::int32_t value : {0, 1, -1, 9, 10, -10, 3000, 24000, 2147483647, -2147483647 - 1}) {
        char text[16], expected[16];
        TextSink sink = textSink(text, sizeof text);
        appendIntDigits(sink, value);
        std::snprintf(expected, sizeof expected, "%d", static_cast<int>(value));
        EXPECT_STREQ(expected, text);
    }
}

TEST(NumberText, ASinkCutsWhatDoesNotFitAsSnprintfDoes) {
    char text[6];
    TextSink sink = textSink(text, sizeof text);
    appendText(sink, "12");
    appendFixed3Digits(sink, 3.25);
    EXPECT_STREQ("123.2", text);
    appendText(sink, "more");
    EXPECT_STREQ("123.2", text);
    char one[1];
    TextSink empty = textSink(one, sizeof one);
    appendIntDigits(empty, 7);
    EXPECT_STREQ("", one);
}

} // namespace
} // namespace wl
