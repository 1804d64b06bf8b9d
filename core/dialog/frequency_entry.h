// Turning a typed frequency into the one a row stores.
#pragma once

#include <cstdint>

namespace wl {

// The range of the fundamental; row k accepts (k + 1) times this range.
constexpr std::int32_t kMinFundamental = 1;
constexpr std::int32_t kMaxFundamental = 3000;

// The frequencies the row with the multiplier (1 ... 8) accepts, hertz.
struct RowRange {
    std::int32_t lowest, highest;
};
constexpr RowRange rowRange(int multiplier) {
    return {kMinFundamental * multiplier, kMaxFundamental * multiplier};
}
// Whether the row with the multiplier accepts the frequency as it is.
constexpr bool inRowRange(double frequency, int multiplier) {
    return frequency >= rowRange(multiplier).lowest && frequency <= rowRange(multiplier).highest;
}

// The dialog reads at most this many characters of a typed entry.
constexpr int kEntryMaxLength = 19;

// Reads a decimal number from the start of the text: optional white space,
// an optional sign, digits with an optional ".", and an optional exponent
// marked by e, E, d or D. Returns the nearest double of the longest such
// prefix (±infinity past the largest double), or 0 when there is none.
// Never returns NaN; the locale plays no part.
double parseEntry(const char* text);

struct EntryResult {
    std::int32_t value; // the frequency to store, hertz
    char message[256];  // the range message, empty when the entry was in range
};

// The dialog's message for a value outside the row with that multiplier's
// range: "Frequency must be between 1 hz and 3000 hz for the fundamental
// frequency", or "... for the N * 2 harmonic".
struct RangeMessage {
    char text[256];
};
RangeMessage rangeMessage(int multiplier);

// Decides what a row with the given multiplier (1 ... 8) stores for a typed
// value, clamping it into the row's range with a message when it lies outside.
EntryResult acceptEntry(float value, int multiplier);

// The whole path of a typed text: parse, narrow to single precision, accept.
EntryResult acceptText(const char* text, int multiplier);

// What the dialog's box holds of a text put into it: its first
// kEntryMaxLength characters.
struct BoxText {
    char text[kEntryMaxLength + 1];
};
BoxText boxText(const char* text);

// A frequency as the command line gives it: a decimal number of at most
// kEntryMaxLength characters, read whole and not after white space, past
// the largest double ±infinity (which a row's range clamps); false for any
// other text.
bool readFrequency(const char* text, double& value);
// In a room's air on the page a frequency is the number given, in double
// precision: the same, and finite.
bool readGivenFrequency(const char* text, double& value);

// A frequency given in the row with that multiplier, clamped into the row's
// range with the dialog's message when it lies outside.
struct GivenEntry {
    double value;
    char message[256]; // empty when it was in range
};
GivenEntry acceptGiven(double value, int multiplier);

} // namespace wl
