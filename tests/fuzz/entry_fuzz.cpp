// Fuzzes the typed-entry path: arbitrary bytes, as the dialog reads them
// (at most 19 characters) and raw, through parseEntry, the narrowing to
// single precision and acceptEntry for every row. Each result is checked
// against a reference built on the C library's own conversion, which the
// fuzzing build's core does without (WL_OWN_NUMBER_CONVERSIONS).
#include "dialog/frequency_entry.h"
#include "dialog/harmonic_table.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void finding(const char* what, const std::string& text) {
    std::fprintf(stderr, "finding: %s for text \"%s\"\n", what, text.c_str());
    std::abort();
}

bool isSpace(char c) {
    return std::strchr(" \t\n\v\f\r", c) != nullptr && c != '\0';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The longest prefix of the entry grammar, with d/D as e, ready for strtod;
// empty when the text has no number.
std::string referencePrefix(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) {
        ++i;
    }
    std::string out;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        out += text[i++];
    }
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        out += text[i++];
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        out += text[i++];
        while (i < text.size() && isDigit(text[i])) {
            out += text[i++];
            ++digits;
        }
    }
    if (digits == 0) {
        return "";
    }
    if (i < text.size() && std::strchr("eEdD", text[i]) != nullptr && text[i] != '\0') {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponent += text[j++];
        }
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) {
                exponent += text[j++];
            }
            out += exponent;
        }
    }
    return out;
}

double referenceValue(const std::string& text) {
    const std::string prefix = referencePrefix(text);
    if (prefix.empty()) {
        return 0.0;
    }
    // glibc's strtod rounds correctly, gives ±HUGE_VAL (infinity) on
    // overflow and the correctly rounded subnormal or zero on underflow.
    return std::strtod(prefix.c_str(), nullptr);
}

std::uint64_t bitsOf(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

void checkText(const std::string& text) {
    const double value = wl::parseEntry(text.c_str());
    if (std::isnan(value)) {
        finding("parseEntry gave NaN", text);
    }
    if (bitsOf(value) != bitsOf(referenceValue(text))) {
        finding("parseEntry differs from the C library's conversion", text);
    }
    const float narrowed = static_cast<float>(value);
    for (int m = 1; m <= wl::kRowCount; ++m) {
        const wl::EntryResult r = wl::acceptEntry(narrowed, m);
        if (r.value < m || r.value > wl::kMaxFundamental * m) {
            finding("stored value outside the row's range", text);
        }
        const double q = static_cast<double>(narrowed) / m;
        const bool inRange = q >= 1.0 && static_cast<float>(q) <= 3000.0f;
        char expected[256] = "";
        if (!inRange) {
            if (m == 1) {
                std::snprintf(
                    expected, sizeof expected,
                    "Frequency must be between 1 hz and 3000 hz for the fundamental frequency");
            } else {
                std::snprintf(expected, sizeof expected,
                              "Frequency must be between %d hz and %d hz for the N * %d harmonic",
                              m, 3000 * m, m);
            }
        }
        if (std::strcmp(expected, r.message) != 0) {
            finding("message does not match the range", text);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string raw(reinterpret_cast<const char*>(data), size);
    raw = raw.substr(0, raw.find('\0')); // a C string ends at its first zero
    checkText(raw.substr(0, 19));        // what the dialog reads from a box
    checkText(raw);
    return 0;
}
