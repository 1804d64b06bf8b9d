// The double nearest a decimal text, correctly rounded (nearest_double.h).
#include "numbers/nearest_double.h"

#include "numbers/big_number.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <limits>

namespace wl {

namespace {

double fromBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// significand * 2^exponent, and something more when `beyond`, with bit 63 of
// the significand set, rounded to the nearest double, ties to even.
double rounded(std::uint64_t significand, int exponent, bool beyond) {
    const int top = 63 + exponent; // the value lies in [2^top, 2^(top + 1))
    const double infinity = std::numeric_limits<double>::infinity();
    if (top > 1023) {
        return infinity;
    }
    // The bits dropped: down to 53 for a normal double, fewer for a subnormal
    // one, whose last bit is 2^-1074.
    const int shift = top >= -1022 ? 11 : -exponent - 1074;
    if (shift > 64) {
        return 0.0; // below half the smallest subnormal
    }
    std::uint64_t kept = 0, dropped = significand, half = std::uint64_t{1} << 63;
    if (shift < 64) {
        kept = significand >> shift;
        dropped = significand & ((std::uint64_t{1} << shift) - 1);
        half = std::uint64_t{1} << (shift - 1);
    }
    if (dropped > half || (dropped == half && (beyond || (kept & 1) != 0))) {
        ++kept;
    }
    if (top < -1022) {
        return fromBits(kept); // one that rounds up to 2^52 is the smallest normal
    }
    int biased = top + 1023;
    if (kept == std::uint64_t{1} << 53) {
        kept >>= 1;
        ++biased;
    }
    if (biased > 2046) {
        return infinity;
    }
    return fromBits(std::uint64_t(biased) << 52 | (kept & ((std::uint64_t{1} << 52) - 1)));
}

} // namespace

double nearestDouble(const char* digits, int count, long long power) {
    assert(count >= 1 && count <= kExactDigits + 1 && digits[0] != '0');
    // At most 15 digits and a power of ten up to 22 are both exact doubles,
    // so one correctly rounded multiplication or division of them gives the
    // nearest double (as most numbers a person types are).
    constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (count <= 15 && power >= -22 && power <= 22) {
        double whole = 0;
        for (int i = 0; i < count; ++i) {
            whole = whole * 10 + (digits[i] - '0');
        }
        return power >= 0 ? whole * kExactPowers[power] : whole / kExactPowers[-power];
    }
    // The value lies in [10^(count + power - 1), 10^(count + power)).
    if (count + power >= 310) {
        return std::numeric_limits<double>::infinity();
    }
    if (count + power <= -324) {
        return 0.0; // below 10^-324, under half the smallest subnormal
    }
    Big a;
    for (int i = 0; i < count; ++i) {
        multiplyAdd(a, 10, static_cast<std::uint32_t>(digits[i] - '0'));
    }
    std::uint64_t significand = 0;
    bool beyond = false;
    int exponent = 0;
    if (power >= 0) {
        // digits * 5^power * 2^power: its top 64 bits, and whether any below.
        multiplyByPowerOf5(a, power);
        const int length = bitLength(a);
        for (int i = 0; i < 64; ++i) {
            const int index = length - 1 - i;
            significand = significand << 1 | (index >= 0 && bit(a, index) ? 1 : 0);
        }
        for (int index = length - 65; index >= 0 && !beyond; --index) {
            beyond = bit(a, index);
        }
        exponent = static_cast<int>(power) + length - 64;
    } else {
        // digits / 5^-power * 2^power: with both at one length, their
        // quotient lies in (1/2, 2); its binary digits, one by one.
        Big b;
        b.limb[0] = 1;
        b.size = 1;
        multiplyByPowerOf5(b, -power);
        const int lengths = bitLength(a) - bitLength(b);
        if (lengths > 0) {
            shiftLeft(b, lengths);
        } else {
            shiftLeft(a, -lengths);
        }
        exponent = lengths + static_cast<int>(power) - 63;
        int taken = 0;
        for (bool first = true; taken < 64; first = false) {
            const bool one = compare(a, b) >= 0;
            if (one) {
                subtract(a, b);
            }
            if (one || !first) {
                significand = significand << 1 | (one ? 1 : 0);
                ++taken;
            } else {
                --exponent; // the quotient is below 1: its digits start at 2^-1
            }
            shiftLeft(a, 1);
        }
        beyond = a.size != 0;
    }
    return rounded(significand, exponent, beyond);
}

} // namespace wl
