// Whole numbers of up to 3072 bits, for exact decimal conversions: the
// double nearest a decimal text (nearest_double.h), and the digits of a
// double (number_text.h) and its shortest decimal (to_chars_text.h).
#pragma once

#include <cstdint>

namespace wl {

// Big enough for 801 digits (2661 bits) and for 5^1125 (2613 bits), the
// largest power a number that is neither zero nor infinity can need.
constexpr int kLimbs = 96;

struct Big {
    std::uint32_t limb[kLimbs]; // least significant first
    int size = 0;
};

Big bigOf(std::uint64_t value);
void multiplyAdd(Big& b, std::uint32_t factor, std::uint32_t addend);
void multiplyByPowerOf5(Big& b, long long n);
void multiplyByPowerOf10(Big& b, int n);
int bitLength(const Big& b);
bool bit(const Big& b, int index);
void shiftLeft(Big& b, int bits);
void halve(Big& b); // shifts right by one bit
int compare(const Big& a, const Big& b);
Big sum(const Big& a, const Big& b);
void subtract(Big& a, const Big& b); // a >= b

} // namespace wl
