// Fahrenheit and ft/s read exactly, checked against a slow reference in
// long decimal arithmetic over texts of every shape; and the texts on the
// partner scale, checked by reading them back.
#include "air/scale_conversion.h"

#include "numbers/decimal_reader.h"
#include "numbers/to_chars_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace wl {
namespace {

// --- the reference: ±digits * 10^-scale, exactly --------------------------

struct Exact {
    bool negative = false;
    std::string digits = "0"; // most significant first
    int scale = 0;
};

std::string trimmed(std::string digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

std::string times(const std::string& digits, int factor) {
    std::string product(digits.size() + 6, '0');
    long long carry = 0;
    for (std::size_t i = 0; i < product.size(); ++i) {
        const long long digit = i < digits.size() ? digits[digits.size() - 1 - i] - '0' : 0;
        const long long t = digit * factor + carry;
        product[product.size() - 1 - i] = static_cast<char>('0' + t % 10);
        carry = t / 10;
    }
    return trimmed(product);
}

int compareDigits(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return a < b ? -1 : a > b ? 1 : 0;
}

std::string sumOf(const std::string& a, const std::string& b, int sign) { // a + sign * b >= 0
    std::string result((a.size() > b.size() ? a.size() : b.size()) + 1, '0');
    int carry = 0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        int t = x + sign * y + carry;
        carry = t < 0 ? -1 : t / 10;
        t = t < 0 ? t + 10 : t % 10;
        result[result.size() - 1 - i] = static_cast<char>('0' + t);
    }
    return trimmed(result);
}

Exact atScale(Exact e, int scale) {
    e.digits = trimmed(e.digits + std::string(scale - e.scale, '0'));
    e.scale = scale;
    return e;
}

Exact plus(Exact a, Exact b) {
    const int scale = a.scale > b.scale ? a.scale : b.scale;
    a = atScale(a, scale);
    b = atScale(b, scale);
    if (a.negative == b.negative) {
        a.digits = sumOf(a.digits, b.digits, 1);
        return a;
    }
    if (compareDigits(a.digits, b.digits) < 0) {
        std::swap(a, b);
    }
    a.digits = sumOf(a.digits, b.digits, -1);
    return a;
}

Exact timesSmall(Exact e, int factor) { // factor > 0
    e.digits = times(e.digits, factor);
    return e;
}

Exact timesPowerOf10(Exact e, int power) {
    e.scale -= power;
    if (e.scale < 0) {
        e.digits = trimmed(e.digits + std::string(-e.scale, '0'));
        e.scale = 0;
    }
    return e;
}

int compare(const Exact& a, const Exact& b) {
    const Exact difference = plus(a, Exact{!b.negative, b.digits, b.scale});
    return difference.digits == "0" ? 0 : difference.negative ? -1 : 1;
}

// A decimal text as readNumber takes it, its exponent small.
Exact exactOf(const std::string& text) {
    Exact e;
    std::size_t i = 0;
    e.negative = text[i] == '-';
    i += text[i] == '-' || text[i] == '+';
    std::string digits;
    for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) != 0); ++i) {
        digits += text[i];
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) != 0);
             ++i) {
            digits += text[i];
            ++e.scale;
        }
    }
    e.digits = trimmed(digits);
    if (i < text.size()) {
        e = timesPowerOf10(e, std::stoi(text.substr(i + 1)));
    }
    return e;
}

Exact exactOf(double value) {
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    Exact e{std::signbit(value),
            std::to_string(static_cast<std::uint64_t>(std::ldexp(fraction, 53))), 0};
    for (exponent -= 53; exponent > 0; --exponent) {
        e.digits = times(e.digits, 2);
    }
    for (; exponent < 0; ++exponent) {
        e.digits = times(e.digits, 5);
        ++e.scale;
    }
    return e;
}

Exact halfwayBetween(double a, double b) {
    return timesPowerOf10(timesSmall(plus(exactOf(a), exactOf(b)), 5), -1);
}

// The conversions, as written in textbooks: (m * x + b) / d.
struct Affine {
    Scale from;
    int multiplier, addend, divisor;
};
constexpr Affine kAffines[] = {
    {Scale::fahrenheit, 5, -160, 9},
    {Scale::celsius, 9, 160, 5},
    {Scale::feetPerSecond, 3048, 0, 10000},
    {Scale::metersPerSecond, 10000, 0, 3048},
};

// Whether `got` is the double nearest (m * x + b) / d, ties to even: d
// times the halfway points to its neighbours bound m * x + b.
::testing::AssertionResult isNearest(const Affine& a, const std::string& text, double got) {
    if (!std::isfinite(got)) {
        return ::testing::AssertionFailure() << "saw " << got;
    }
    const Exact value = plus(timesSmall(exactOf(text), a.multiplier),
                             Exact{a.addend < 0, std::to_string(std::abs(a.addend)), 0});
    const Exact below = timesSmall(halfwayBetween(got, std::nextafter(got, -INFINITY)), a.divisor);
    const Exact above = timesSmall(halfwayBetween(got, std::nextafter(got, INFINITY)), a.divisor);
    std::uint64_t bits;
    std::memcpy(&bits, &got, sizeof bits);
    const bool even = bits % 2 == 0;
    const int low = compare(value, below), high = compare(value, above);
    if ((low > 0 || (low == 0 && even)) && (high < 0 || (high == 0 && even))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "saw " << got << " (" << std::hexfloat << got << std::defaultfloat
           << "), not the nearest: the value is " << (low < 0 ? "below" : "above") << " it";
}

// 0 ... n - 1: the same texts on every platform, from a fixed sequence.
int below(std::mt19937& random, int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
}

std::string digitsFrom(std::mt19937& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) {
        digits += static_cast<char>('0' + below(random, 10));
    }
    return digits;
}

// Numbers of every shape readNumber takes: long ones, ones near 32 F or
// 17.78 F (a Celsius far below the point), far below or above the point,
// with any exponent marker, sign and leading or trailing zeros.
std::string textFrom(std::mt19937& random) {
    const int shape = below(random, 10);
    const int run = 1 + below(random, 400);
    const std::string sign = below(random, 3) == 0 ? "-" : below(random, 2) == 0 ? "+" : "";
    switch (shape) {
    case 0:
        return "32." + std::string(run, '0') + digitsFrom(random, 1 + below(random, 20));
    case 1:
        return "31." + std::string(run, '9') + digitsFrom(random, below(random, 20));
    case 2:
        return "-17." + std::string(run, '7') + digitsFrom(random, below(random, 3));
    case 3:
        return sign + digitsFrom(random, 1 + below(random, 3)) + "." +
               digitsFrom(random, 800 + run);
    case 4: {
        const char markers[] = "eEdD";
        const int exponent = below(random, 630) - 340; // below the largest double
        return sign + digitsFrom(random, 1 + below(random, 17)) + markers[below(random, 4)] +
               std::to_string(exponent);
    }
    case 5:
        return sign + "0." + std::string(run, '0') + digitsFrom(random, 1 + below(random, 30));
    case 6:
        return sign + std::string(run, '0') + digitsFrom(random, 1 + below(random, 30)) + "e-" +
               std::to_string(below(random, 300));
    case 7:
        return sign + digitsFrom(random, 1 + below(random, 4)) + "." +
               digitsFrom(random, below(random, 4)) + std::string(run, '0');
    case 8:
        return sign + digitsFrom(random, 1 + below(random, 3)) + "." +
               digitsFrom(random, below(random, 18));
    default:
        return sign + "." + digitsFrom(random, 1 + below(random, 17)) + "e" +
               std::to_string(below(random, 300));
    }
}

TEST(ConvertExactly, IsTheNearestDoubleToTheExactValue) {
    std::mt19937 random(20260103);
    for (int i = 0; i < 1200; ++i) {
        const std::string text = textFrom(random);
        double value = 0;
        ASSERT_TRUE(readNumber(text.c_str(), value)) << text;
        const Affine& a = kAffines[below(random, 4)];
        const double got = convertExactly(a.from, text.c_str());
        EXPECT_TRUE(isNearest(a, text, got))
            << static_cast<int>(a.from) << ": " << text.substr(0, 80) << " (" << text.size()
            << " characters)";
    }
}

// Where the cut folds digits into a sticky one: a value exactly halfway
// between two doubles goes to the even one, one a little past it (far
// below the digits a double needs) goes up, and one exactly on a double
// stays there, however long its text.
TEST(ConvertExactly, HalfwayPointsAndTheirNeighbours) {
    const double c = 20.5; // even: 0x1.48p+4
    const double next = std::nextafter(c, INFINITY);
    // The Fahrenheit of the halfway point: 9/5 of it, plus 32, exactly.
    const Exact half =
        plus(timesPowerOf10(timesSmall(halfwayBetween(c, next), 18), -1), Exact{false, "32", 0});
    const std::string halfway = half.digits.substr(0, half.digits.size() - half.scale) + "." +
                                half.digits.substr(half.digits.size() - half.scale);
    const struct {
        std::string fahrenheit;
        double celsius;
    } cases[] = {
        {halfway, c},
        {halfway + std::string(900, '0') + "1", next},
        {"68.9" + std::string(2000, '0'), c},
        {"68.9" + std::string(2000, '0') + "1", c},
        {"68.8" + std::string(2000, '9'), c},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(convertExactly(Scale::fahrenheit, k.fahrenheit.c_str()), k.celsius)
            << k.fahrenheit.substr(0, 60) << " (" << k.fahrenheit.size() << " characters)";
    }
}

TEST(ConvertExactly, AsPeopleWriteThem) {
    const struct {
        Scale from;
        const char* text;
        double expected;
    } cases[] = {
        {Scale::fahrenheit, "68.9", 20.5}, // (68.9 - 32) * 5 / 9 in doubles: 20.500000000000004
        {Scale::fahrenheit, "50", 10},
        {Scale::fahrenheit, "-40", -40},
        {Scale::fahrenheit, "32", 0},
        {Scale::fahrenheit, "212", 100},
        {Scale::fahrenheit, "68.9e0000000000000000000000", 20.5},
        {Scale::fahrenheit, "0.0000000000000000000000000689e27", 20.5},
        {Scale::fahrenheit, "1e-99999999999999999999", -160.0 / 9}, // far below: as 0 F
        {Scale::fahrenheit, "-1e-400", -160.0 / 9},
        {Scale::fahrenheit, "0e99999999999999999999", -160.0 / 9},
        {Scale::feetPerSecond, "1125", 342.9},
        {Scale::feetPerSecond, "1130", 344.424},
        {Scale::feetPerSecond, "-0", -0.0},
        {Scale::feetPerSecond, "1e-400", 0},
        {Scale::celsius, "20", 68},
        {Scale::celsius, "-40", -40},
        {Scale::metersPerSecond, "342.9", 1125},
        {Scale::metersPerSecond, "1e308", INFINITY}, // past the largest double
    };
    for (const auto& c : cases) {
        const double got = convertExactly(c.from, c.text);
        EXPECT_EQ(got, c.expected) << c.text;
        EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << c.text;
    }
    for (const char* text : {"1e300", "-1e300", "1.7976931348623157e308"}) {
        EXPECT_TRUE(isNearest(kAffines[0], text, convertExactly(Scale::fahrenheit, text))) << text;
    }
}

// --- texts on the partner scale -------------------------------------------

int significantDigits(const char* text) {
    std::string digits;
    for (const char* c = text; *c != '\0' && *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') {
            digits += *c;
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    const std::size_t last = digits.find_last_not_of('0');
    return first == std::string::npos ? 1 : static_cast<int>(last - first + 1);
}

// The text's first `count` significant digits, one up in the last when
// `up`, as "digitse-power".
std::string cutTo(const char* text, int count, bool up) {
    const Exact e = exactOf(text);
    const std::string first = e.digits.substr(0, count);
    const std::string digits = up ? sumOf(first, "1", 1) : first;
    const int power = static_cast<int>(e.digits.size()) - count - e.scale;
    return (e.negative ? "-" : "") + digits + "e" + std::to_string(power);
}

TEST(TextOnPartnerScale, AsPeopleWriteThem) {
    const struct {
        Scale from;
        const char* number;
        const char* expected;
    } cases[] = {
        {Scale::celsius, "20", "68"},
        {Scale::celsius, "20.5", "68.9"},
        {Scale::fahrenheit, "68.9", "20.5"},
        {Scale::fahrenheit, "70", "21.11111111111111"},
        {Scale::fahrenheit, "-53.8",
         "-47.666666666666667"}, // ...666 reads back too, but is farther
        {Scale::celsius, "21.11111111111111", "70"},
        {Scale::celsius, "-40", "-40"},
        {Scale::fahrenheit, "-40", "-40"},
        {Scale::celsius, "0", "32"},
        {Scale::fahrenheit, "32", "0"},
        {Scale::celsius, "-17.77777777777778", "0"},
        {Scale::celsius, "0.001", "32.0018"},
        {Scale::metersPerSecond, "342.9", "1125"},
        {Scale::feetPerSecond, "1125", "342.9"},
        {Scale::feetPerSecond, "1130", "344.424"},
        {Scale::metersPerSecond, "344.424", "1130"},
        {Scale::celsius, "1e30", "1.8e30"}, // no plain text of 19 characters
        {Scale::metersPerSecond, "3.048e-30", "1e-29"},
    };
    for (const auto& c : cases) {
        ScaleText text;
        ASSERT_TRUE(textOnPartnerScale(c.from, c.number, text)) << c.number;
        EXPECT_STREQ(text.text, c.expected) << c.number;
    }
    ScaleText text;
    EXPECT_FALSE(textOnPartnerScale(Scale::celsius, "20C", text));
    EXPECT_FALSE(textOnPartnerScale(Scale::celsius, " 20", text));
}

// The shortest text of a double, as "digitse-power".
std::string shortestText(double value) {
    const ShortestDecimal d = shortestDecimal(value);
    return (d.negative ? "-" : "") + std::string(d.digits, d.digits + d.count) + "e" +
           std::to_string(d.exponent - d.count + 1);
}

// Over random values as a box holds them: the text reads back to the same
// double, and no text with fewer significant digits does (any that did
// would put one of this one's two cuts to fewer digits between them: those
// that read back are an interval around it). Each pair starts from a short
// text on the scale read exactly; it, and the shortest text of the double
// it reads as where that fits a box plainly, are witnesses that a text of
// so many digits reads back.
TEST(TextOnPartnerScale, ReadsBackWithTheFewestDigits) {
    const struct {
        Scale exact; // fahrenheit or feetPerSecond
        double lowest, highest;
    } pairs[] = {{Scale::fahrenheit, -58, 140}, {Scale::feetPerSecond, 3.3, 32808}};
    std::mt19937 random(20260104);
    for (const auto& pair : pairs) {
        for (int i = 0; i < 600; ++i) {
            const double within =
                pair.lowest + (pair.highest - pair.lowest) * std::ldexp(random(), -32);
            char given[32];
            std::snprintf(given, sizeof given, "%.*g", 1 + below(random, 12), within);
            double value = 0;
            ASSERT_TRUE(readOnScale(pair.exact, given, value));
            const std::string shortest = shortestText(value);
            const struct {
                Scale from;
                std::string number;
                int witnessDigits; // 0: no witness that fits a box
            } ways[] = {
                {pair.exact, given,
                 std::fabs(value) >= 1 ? significantDigits(shortest.c_str()) : 0},
                {partnerOf(pair.exact), shortest, significantDigits(given)},
            };
            for (const auto& way : ways) {
                ScaleText text;
                ASSERT_TRUE(textOnPartnerScale(way.from, way.number.c_str(), text));
                const Scale to = partnerOf(way.from);
                const std::string name = way.number + " -> " + text.text;
                EXPECT_EQ(std::strchr(text.text, 'e'), nullptr) << name;
                double back = 0;
                if (way.witnessDigits == 0) {
                    continue; // the nearest that fits, whether or not it reads back
                }
                EXPECT_TRUE(readOnScale(to, text.text, back) && back == value) << name;
                const int digits = significantDigits(text.text);
                EXPECT_LE(digits, way.witnessDigits) << name;
                EXPECT_TRUE(std::strcmp(text.text, "0") == 0 ||
                            !(readOnScale(to, "0", back) && back == value))
                    << name << ": 0 reads back too";
                for (int count = 1; count < digits; ++count) {
                    for (bool up : {false, true}) {
                        const std::string fewer = cutTo(text.text, count, up);
                        EXPECT_FALSE(readOnScale(to, fewer.c_str(), back) && back == value)
                            << name << ": " << fewer << " reads back too";
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace wl
