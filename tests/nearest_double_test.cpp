// The decimal reading done without strtod must be the correctly rounded
// one, bit for bit: checked against values known by construction and
// against this build's own strtod.
#include "numbers/nearest_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace wl {
namespace {

std::uint64_t bitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// digits * 10^power both ways; true when they agree.
::testing::AssertionResult readsAsStrtod(const std::string& digits, long long power) {
    const std::string text = digits + "e" + std::to_string(power);
    const double expected = std::strtod(text.c_str(), nullptr);
    const double seen = nearestDouble(digits.c_str(), static_cast<int>(digits.size()), power);
    if (bitsOf(expected) == bitsOf(seen)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << text << ": expected " << expected << " (bits " << bitsOf(expected) << "), saw "
           << seen << " (bits " << bitsOf(seen) << ")";
}

// Decimal strings of exact integers, multiplied by small factors.
std::string times(const std::string& digits, int factor) {
    std::string out(digits.size(), '0');
    int carry = 0;
    for (std::size_t i = digits.size(); i-- > 0;) {
        const int v = (digits[i] - '0') * factor + carry;
        out[i] = static_cast<char>('0' + v % 10);
        carry = v / 10;
    }
    return carry != 0 ? std::to_string(carry) + out : out;
}

std::string minusOne(std::string digits) { // digits > 0, not a power of ten
    std::size_t i = digits.size() - 1;
    for (; digits[i] == '0'; --i) {
        digits[i] = '9';
    }
    --digits[i];
    return digits;
}

std::uint64_t next(std::uint64_t& state) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

// digits * 10^power read as the double `expected`; true when it is.
::testing::AssertionResult readsAs(const std::string& digits, long long power, double expected) {
    const double seen = nearestDouble(digits.c_str(), static_cast<int>(digits.size()), power);
    if (bitsOf(expected) == bitsOf(seen)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << digits << "e" << power << ": expected " << expected << " (bits " << bitsOf(expected)
           << "), saw " << seen << " (bits " << bitsOf(seen) << ")";
}

TEST(NearestDouble, HalfwayPointsTieToEvenAndTheirNeighboursRoundAway) {
    // odd * 2^exponent lies halfway between the doubles (odd - 1) / 2 and
    // (odd + 1) / 2 times 2^(exponent + 1): for a normal pair odd is
    // 2^53 + 2m + 1, between subnormals odd < 2^53 and the exponent is -1075.
    // Its exact decimal goes to the even one of the two; a digit more above
    // it, or one less below it, to the nearer. (The answers come from the
    // construction, not from strtod: mingw-w64's reads some of these long
    // texts wrongly, such as 3 * 2^-1075 as the smallest normal double.)
    std::uint64_t state = 0x2545f4914f6cdd1du;
    struct Point {
        std::uint64_t odd;
        int exponent;
    };
    std::vector<Point> points = {
        {(std::uint64_t{1} << 54) - 1, 970}, // between the largest double and 2^1024
        {(std::uint64_t{1} << 53) + 1, -53}, // 1 + 2^-53
        {1, -1075},                          // half the smallest subnormal
        {3, -1075},
        {(std::uint64_t{1} << 53) - 1, -1075}}; // below the smallest normal
    for (int i = 0; i < 60; ++i) {
        const std::uint64_t m = next(state) & ((std::uint64_t{1} << 52) - 1);
        points.push_back(
            {(std::uint64_t{1} << 53) + 2 * m + 1, static_cast<int>(next(state) % 2046) - 1075});
        points.push_back({2 * (m >> 1) + 1, -1075});
    }
    for (const Point& point : points) {
        std::string digits = std::to_string(point.odd);
        long long power = 0;
        for (int k = 0; k < (point.exponent < 0 ? -point.exponent : point.exponent); ++k) {
            digits = times(digits, point.exponent < 0 ? 5 : 2);
        }
        if (point.exponent < 0) {
            power = point.exponent;
        }
        const std::uint64_t lower = (point.odd - 1) / 2, upper = (point.odd + 1) / 2;
        const double below = std::ldexp(static_cast<double>(lower), point.exponent + 1);
        const double above = std::ldexp(static_cast<double>(upper), point.exponent + 1);
        EXPECT_TRUE(readsAs(digits, power, lower % 2 == 0 ? below : above));
        EXPECT_TRUE(readsAs(digits + "1", power - 1, above));
        EXPECT_TRUE(readsAs(minusOne(digits + "0"), power - 1, below));
    }
}

TEST(NearestDouble, RandomNumbersOfEveryLengthAndSizeReadAsStrtod) {
    std::uint64_t state = 0x9e3779b97f4a7c15u;
    for (int i = 0; i < 100000; ++i) {
        const int count = i % 10 == 0 ? 700 + static_cast<int>(next(state) % 102)
                                      : 1 + static_cast<int>(next(state) % 25);
        std::string digits(1, static_cast<char>('1' + next(state) % 9));
        while (static_cast<int>(digits.size()) < count) {
            digits += static_cast<char>('0' + next(state) % 10);
        }
        // From well below the smallest subnormal to well past the largest.
        const long long power = static_cast<long long>(next(state) % 720) - 360 - count;
        ASSERT_TRUE(readsAsStrtod(digits, power));
    }
}

TEST(NearestDouble, TheEndsOfTheRange) {
    EXPECT_TRUE(readsAsStrtod("17976931348623157", 292)); // the largest double
    EXPECT_TRUE(readsAsStrtod("17976931348623159", 292)); // past it
    EXPECT_TRUE(readsAsStrtod("1", 309));
    EXPECT_TRUE(readsAsStrtod("1", 100000));
    EXPECT_TRUE(readsAsStrtod("49406564584124654", -340)); // the smallest subnormal
    EXPECT_TRUE(readsAsStrtod("24703282292062328", -340)); // just over half of it
    EXPECT_TRUE(readsAsStrtod("24703282292062327", -340)); // just under
    EXPECT_TRUE(readsAsStrtod("22250738585072014", -324)); // the smallest normal
    EXPECT_TRUE(readsAsStrtod("1", -100000));
    EXPECT_TRUE(readsAsStrtod("9007199254740993", 0)); // 2^53 + 1: ties to even
    EXPECT_TRUE(readsAsStrtod("440", 0));
}

} // namespace
} // namespace wl
