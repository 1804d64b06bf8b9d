// The entry rule: a typed frequency as the row stores it (frequency_entry.h).
#include "dialog/frequency_entry.h"

#include "dialog/harmonic_table.h"
#include "numbers/decimal_reader.h"
#include "numbers/float_checks.h"
#include "numbers/number_text.h"

#include <cassert>
#include <cstring>

namespace wl {

double parseEntry(const char* text) {
    return readDecimal(text).value;
}

// The limits are the fundamental's times the multiplier, so row N * 3 reads "between 3 hz and 9000
// hz ... for the N * 3 harmonic". Multiplier 1 has its own ending.
RangeMessage rangeMessage(int multiplier) {
    RangeMessage message;
    TextSink text = textSink(message.text, sizeof message.text);
    const RowRange range = rowRange(multiplier);
    appendText(text, "Frequency must be between ");
    appendInt(text, range.lowest);
    appendText(text, " hz and ");
    appendInt(text, range.highest);
    if (multiplier == 1) {
        appendText(text, " hz for the fundamental frequency");
    } else {
        appendText(text, " hz for the N * ");
        appendInt(text, multiplier);
        appendText(text, " harmonic");
    }
    return message;
}

EntryResult acceptEntry(float value, int multiplier) {
    assert(multiplier >= 1 && multiplier <= kRowCount);
    assert(value == value && "the parser never produces NaN");
    const float m = static_cast<float>(multiplier);
    // Dividing by the multiplier lets the fundamental's limits decide for each row: 0.5 typed in
    // row N * 2 gives 0.25, draws the message, is raised to 1 and stored as 2.
    const double q = static_cast<double>(value) / static_cast<double>(m);
    float qf = static_cast<float>(q);

    EntryResult result;
    result.message[0] = '\0';
    const bool inRange = q >= kMinFundamental && qf <= kMaxFundamental;
    if (!inRange) {
        const RangeMessage message = rangeMessage(multiplier);
        // The copy below takes the whole buffer, so both arrays must have one size.
        static_assert(sizeof result.message == sizeof message.text, "the same text");
        std::memcpy(result.message, message.text, sizeof message.text);
        // The clamp has to come before the cast to an integer: an infinite quotient becomes 3000
        // here, while casting it would be undefined.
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

// Narrowing can move a value onto a whole number: "2999.99999" becomes 3000 in single precision
// and is stored as 3000, where truncating the double would give 2999.
EntryResult acceptText(const char* text, int multiplier) {
    return acceptEntry(static_cast<float>(parseEntry(text)), multiplier);
}

BoxText boxText(const char* text) {
    // The zeroed box supplies the terminator, since strncpy writes none when the text has 19
    // characters or more.
    BoxText box{};
    std::strncpy(box.text, text, kEntryMaxLength);
    return box;
}

namespace {

bool fitsTheBox(const char* text) {
    return std::strlen(text) <= static_cast<std::size_t>(kEntryMaxLength);
}

} // namespace

bool readFrequency(const char* text, double& value) {
    // The length is tested first, so a text too long for the box is refused without being read and
    // leaves value as it was.
    return fitsTheBox(text) && readDecimalNumber(text, value);
}

bool readGivenFrequency(const char* text, double& value) {
    return fitsTheBox(text) && readNumber(text, value);
}

// Unlike acceptEntry, this keeps an accepted value as the double it is: 10 in row N * 3 stays 10.
// One outside goes to the nearer limit, as 25000 in row N * 8 becomes 24000.
GivenEntry acceptGiven(double value, int multiplier) {
    assert(multiplier >= 1 && multiplier <= kRowCount);
    GivenEntry entry{value, ""};
    if (!inRowRange(value, multiplier)) {
        const RangeMessage message = rangeMessage(multiplier);
        std::memcpy(entry.message, message.text, sizeof message.text);
        const RowRange range = rowRange(multiplier);
        entry.value = value < range.lowest ? range.lowest : range.highest;
    }
    return entry;
}

} // namespace wl
