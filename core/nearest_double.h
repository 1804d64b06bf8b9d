// The double nearest to a decimal number, as a correctly rounding strtod
// reads it, without the C library: on WebAssembly its strtod brings 128-bit
// long double arithmetic, a third of the page's program.
#pragma once

namespace wl {

// digits * 10^power, rounded to the nearest double, ties to even: infinity
// past the largest double, zero or a subnormal below the smallest normal.
// `digits` are `count` decimal digits (1 ... 801), the first not zero;
// |power| <= 100000.
double nearestDouble(const char* digits, int count, long long power);

} // namespace wl
