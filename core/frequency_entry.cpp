#include "frequency_entry.h"

#include "decimal_reader.h"
#include "float_checks.h"
#include "harmonic_table.h"
#include "number_text.h"

#include <cassert>

namespace wl {

double parseEntry(const char* text) {
    return readDecimal(text).value;
}

EntryResult acceptEntry(float value, int multiplier) {
    assert(multiplier >= 1 && multiplier <= kRowCount);
    assert(value == value && "the parser never produces NaN");
    const float m = static_cast<float>(multiplier);
    const double q = static_cast<double>(value) / static_cast<double>(m);
    float qf = static_cast<float>(q);

    EntryResult result;
    result.message[0] = '\0';
    const bool inRange = q >= kMinFundamental && qf <= kMaxFundamental;
    if (!inRange) {
        // "Frequency must be between %d hz and %d hz for the fundamental
        // frequency", or "... for the N * %d harmonic".
        TextSink text = textSink(result.message, sizeof result.message);
        appendText(text, "Frequency must be between ");
        appendInt(text, kMinFundamental * multiplier);
        appendText(text, " hz and ");
        appendInt(text, kMaxFundamental * multiplier);
        if (multiplier == 1) {
            appendText(text, " hz for the fundamental frequency");
        } else {
            appendText(text, " hz for the N * ");
            appendInt(text, multiplier);
            appendText(text, " harmonic");
        }
        if (qf < kMinFundamental) {
            qf = kMinFundamental;
        } else if (qf > kMaxFundamental) {
            qf = kMaxFundamental;
        }
    }
    // Stored from the single-precision quotient: 10 typed in row N * 3 comes
    // back as 9, since 3.3333333f * 3 is 9.9999998.
    result.value = static_cast<std::int32_t>(static_cast<double>(qf) * static_cast<double>(m));
    return result;
}

EntryResult acceptText(const char* text, int multiplier) {
    return acceptEntry(static_cast<float>(parseEntry(text)), multiplier);
}

} // namespace wl
