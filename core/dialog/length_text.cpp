// A length cell's text in each unit (length_text.h).
#include "dialog/length_text.h"

#include "numbers/float_checks.h"
#include "numbers/number_text.h"

#include <cassert>

namespace wl {

namespace {

// The distance in thousandths of a foot, rounded to single precision.
float thousandthsOfAFoot(std::int32_t frequency, int divisor) {
    // A frequency of at least 1 keeps the division below from dividing by zero.
    assert(frequency >= 1);
    assert(divisor == 1 || divisor == 2 || divisor == 4);
    const float f = static_cast<float>(frequency);
    // The quotient is worked in double and narrowed at the end; the later steps start from this
    // rounded value, so the narrowing is part of the shown text.
    return static_cast<float>(static_cast<double>(kSpeedFactor) / static_cast<double>(f) /
                              static_cast<double>(divisor));
}

} // namespace

double delayMilliseconds(std::int32_t frequency, int divisor) {
    // Thousandths of a foot over feet per second are milliseconds: half a wave at 100 Hz is 5650
    // thousandths, and 5650 / 1130 is 5 ms.
    return static_cast<double>(thousandthsOfAFoot(frequency, divisor)) *
           static_cast<double>(kDelayFactor);
}

LengthText formatLength(std::int32_t frequency, int divisor, DisplayUnit unit) {
    LengthText result;
    TextSink text = textSink(result.text, sizeof result.text);
    // Delay needs its own branch because its dialogPerFoot is 0, which would turn each length into
    // 0.000.
    if (unitOf(unit).isDelay) {
        appendFixed3(text, delayMilliseconds(frequency, divisor)); // "%0.3f msec"
    } else {
        const float d = thousandthsOfAFoot(frequency, divisor);
        // At 100 Hz the full wave is 11300 thousandths of a foot, and 11300 * 0.31 * 0.001 shows
        // as "3.503 mt".
        const double length = static_cast<double>(d) *
                              static_cast<double>(unitOf(unit).dialogPerFoot) *
                              static_cast<double>(kThousandth);
        appendFixed3(text, length); // "%0.3f %s"
    }
    appendText(text, " ");
    appendText(text, unitOf(unit).suffix);
    return result;
}

RowLengths formatRowLengths(std::int32_t frequency, DisplayUnit unit) {
    RowLengths row;
    for (int c = 0; c < kLengthColumns; ++c) {
        row.column[c] = formatLength(frequency, kLengthDivisors[c], unit);
    }
    return row;
}

} // namespace wl
