// The double nearest to a decimal number, as a correctly rounding strtod
// reads it, without the C library: on WebAssembly its strtod brings 128-bit
// long double arithmetic, a third of the page's program.
#pragma once

namespace wl {

// The points halfway between two doubles have at most 767 significant
// digits, so a decimal cut to 800 with one sticky digit for the rest (a 1
// where any was not zero) never moves across one of them: it rounds as the
// whole.
constexpr int kExactDigits = 800;
// With at most kExactDigits + 1 digits, any power of ten past this gives
// infinity or zero.
constexpr long long kPowerLimit = 100000;

// digits * 10^power, rounded to the nearest double, ties to even: infinity
// past the largest double, zero or a subnormal below the smallest normal.
// `digits` are `count` decimal digits (1 ... kExactDigits + 1), the first
// not zero; |power| <= kPowerLimit.
double nearestDouble(const char* digits, int count, long long power);

} // namespace wl
