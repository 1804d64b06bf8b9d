// Whole numbers of up to 3072 bits: the arithmetic exact conversions need (big_number.h).
#include "numbers/big_number.h"

#include <cassert>

namespace wl {

Big bigOf(std::uint64_t value) {
    Big b;
    for (; value != 0; value >>= 32) {
        b.limb[b.size++] = static_cast<std::uint32_t>(value);
    }
    return b;
}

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

void multiplyByPowerOf10(Big& b, int n) {
    multiplyByPowerOf5(b, n);
    shiftLeft(b, n);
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

void halve(Big& b) {
    for (int i = 0; i < b.size; ++i) {
        const std::uint32_t carry = i + 1 < b.size ? b.limb[i + 1] << 31 : 0;
        b.limb[i] = (b.limb[i] >> 1) | carry;
    }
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

void subtract(Big& a, const Big& b) {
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

} // namespace wl
