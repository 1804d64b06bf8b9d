// Number texts by std::to_chars, for the command-line tool, which writes
// millions: the shortest decimal that reads back to a double or a float,
// and "%0.3f". The WebAssembly build works them out here instead
// (WL_OWN_NUMBER_CONVERSIONS): its libc++ has no floating-point to_chars.
// The page's program takes a double's shortest digits from its script
// (WL_PAGE_NUMBERS), so those worked out here serve the core under node,
// whose tests and core dump compare them with the other builds'.
// A file of its own, so that the exe, whose size counts, links none of
// to_chars's tables.
#pragma once

#include "numbers/number_text.h"

namespace wl {

// The same as appendFixed3, at a few times its speed.
void appendFixed3ToChars(TextSink& sink, double value);

// d1.d2...dn * 10^exponent: of the decimals with the fewest digits that
// read back to the value, the nearest to it; of two as near, the one whose
// last digit is even. Zero is the one digit 0, at exponent 0.
struct ShortestDecimal {
    bool negative;
    int count;    // of digits: 1 to 17 (to 9 for a float)
    int exponent; // of the first digit
    char digits[17];
};

// The value is finite; a float's decimal reads back as a float.
ShortestDecimal shortestDecimal(double value);
ShortestDecimal shortestDecimal(float value);

// The same, always worked out here.
ShortestDecimal shortestDecimalDigits(double value);
ShortestDecimal shortestDecimalDigits(float value);

} // namespace wl
