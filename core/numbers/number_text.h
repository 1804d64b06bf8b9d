// Decimal texts as the C library writes "%d", "%0.3f", "%.2f" and "%g" in the
// "C" locale.
// A build with WL_OWN_NUMBER_CONVERSIONS (the page) works the digits out here
// instead, to the same bytes: on WebAssembly the general formatter and the
// 128-bit long double arithmetic it brings are a third of the program.
#pragma once

#include <cstddef>
#include <cstdint>

namespace wl {

// Appends to a buffer that always stays terminated; what does not fit is cut
// off, as snprintf cuts it.
struct TextSink {
    char* next;
    char* last; // where the terminating zero of a full buffer goes
};

TextSink textSink(char* buffer, std::size_t size);
void appendText(TextSink& sink, const char* text);
void appendInt(TextSink& sink, std::int32_t value); // "%d"
// "%0.3f": the value rounded to thousandths, ties to even, exactly. The value
// is finite and below 2^53 in magnitude.
void appendFixed3(TextSink& sink, double value);
// "%.*f" with 0 to 3 decimals, the same way.
void appendFixed(TextSink& sink, double value, int decimals);
// "%g": six significant digits, ties to even, exactly, without the zeros
// that end them; with an exponent below 10^-4 and from 10^6. The value is
// finite.
void appendGeneral(TextSink& sink, double value);

// The same texts, always worked out here.
void appendIntDigits(TextSink& sink, std::int32_t value);
void appendFixed3Digits(TextSink& sink, double value);
void appendFixedDigits(TextSink& sink, double value, int decimals);
void appendGeneralDigits(TextSink& sink, double value);

} // namespace wl
