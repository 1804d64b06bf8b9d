#include "nearest_double.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <limits>

namespace wl {

namespace {

// Big enough for 801 digits (2661 bits) and for 5^1125 (2613 bits), the
// largest power a number that is neither zero nor infinity can need.
constexpr int kLimbs = 96;

struct Big {
    std::uint32_t limb[kLimbs]; // least significant first
    int size = 0;
};

void multiplyAdd(Big& b, std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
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

void multiplyByPowerOf5(Big& b, long long n) {
    constexpr std::uint32_t kPowers[] = {1,       5,        25,        125,       625,
                                         3125,    15625,    78125,     390625,    1953125,
                                         9765625, 48828125, 244140625, 1220703125};
    for (; n >= 13; n -= 13) {
        multiplyAdd(b, kPowers[13], 0);
    }
    multiplyAdd(b, kPowers[n], 0);
}

int bitLength(const Big& b) {
    if (b.size == 0) {
        return 0;
    }
    int bits = 32 * b.size;
    for (std::uint32_t top = b.limb[b.size - 1]; (top & 0x80000000u) == 0; top <<= 1) {
        --bits;
    }
    return bits;
}

bool bit(const Big& b, int index) {
    return (b.limb[index / 32] >> (index % 32) & 1) != 0;
}

void shiftLeft(Big& b, int bits) {
    if (b.size == 0 || bits == 0) {
        return;
    }
    const int limbs = bits / 32, rest = bits % 32;
    const int size = b.size + limbs + 1;
    assert(size <= kLimbs);
    for (int i = size - 1; i >= 0; --i) {
        const int from = i - limbs;
        const std::uint64_t high = from >= 0 && from < b.size ? b.limb[from] : 0;
        const std::uint64_t low = from >= 1 && from - 1 < b.size ? b.limb[from - 1] : 0;
        b.limb[i] = static_cast<std::uint32_t>(((high << 32 | low) << rest) >> 32);
    }
    b.size = size;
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

void subtract(Big& a, const Big& b) { // a >= b
    std::int64_t borrow = 0;
    for (int i = 0; i < a.size; ++i) {
        std::int64_t v = std::int64_t{a.limb[i]} - (i < b.size ? b.limb[i] : 0) - borrow;
        borrow = v < 0 ? 1 : 0;
        a.limb[i] = static_cast<std::uint32_t>(v + (borrow << 32));
    }
    while (a.size > 0 && a.limb[a.size - 1] == 0) {
        --a.size;
    }
}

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
    assert(count >= 1 && count <= 801 && digits[0] != '0');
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
