// The text buffer, and the numbers and the air as every format writes them (text_buffer.h).
#include "text/text_buffer.h"

#include "numbers/to_chars_text.h"

#include <cassert>
#include <charconv>
#include <cstring>
#include <limits>

namespace wl {

NumberText wholeText(long value) {
    NumberText n;
    // to_chars writes no terminator, so the last byte is held back for it; r.ptr is the end of the
    // digits.
    const std::to_chars_result r = std::to_chars(n.text, n.text + sizeof n.text - 1, value);
    n.length = static_cast<int>(r.ptr - n.text);
    *r.ptr = '\0';
    return n;
}

bool wholeTextOf(double value, NumberText& n) {
    // The range is tested before the cast, because converting a double that does not fit a long is
    // undefined. Written as a negation, the test also turns NaN away. 27.5 becomes 27, differs and
    // is refused with n untouched; -0.0 passes and is written "0".
    if (!(value >= 0 && value < 1e9) || value != static_cast<double>(static_cast<long>(value))) {
        return false;
    }
    n = wholeText(static_cast<long>(value));
    return true;
}

namespace {

// A number as JSON and CSV carry it: the shortest text that reads back to
// the same number, laid out as printf's %g writes it at the precision of its
// digits, and at least the type's digits10 (15 for a double, 6 for a float):
// without an exponent from 10^-4 up to 10^precision.
template <typename Float> NumberText shortestOf(Float value) {
    const ShortestDecimal d = shortestDecimal(value);
    const int least = std::numeric_limits<Float>::digits10;
    // For a float 100000 there is one digit and exponent 5, below the least precision of 6, so it
    // is written out; 1000000 has exponent 6 and becomes "1e+06".
    const int precision = d.count > least ? d.count : least;
    const int x = d.exponent;
    NumberText n;
    char* out = n.text;
    const auto put = [&](char c) { *out++ = c; };
    if (d.negative) {
        put('-');
    }
    if (x >= -4 && x < precision) {
        // 0.000ddd, ddd.ddd or ddd000
        const int whole = x < 0 ? 0 : x + 1; // digits before the point
        // Places beyond the known digits are filled with zeros: digit 2 with exponent 3 gives
        // "2000".
        for (int i = 0; i < whole; ++i) {
            put(i < d.count ? d.digits[i] : '0');
        }
        if (x < 0) {
            put('0');
        }
        // 27.5 has digits 275 and exponent 1: two go before the point, one after. 0.00275 has the
        // same digits and exponent -3: "0", the point, two zeros, then all three digits.
        if (d.count > whole) {
            put('.');
            for (int i = -1; i > x; --i) {
                put('0');
            }
            for (int i = whole; i < d.count; ++i) {
                put(d.digits[i]);
            }
        }
    } else {
        // d.ddde-XX, with at least two digits of exponent
        put(d.digits[0]);
        if (d.count > 1) {
            put('.');
            for (int i = 1; i < d.count; ++i) {
                put(d.digits[i]);
            }
        }
        put('e');
        put(x < 0 ? '-' : '+');
        const int e = x < 0 ? -x : x;
        // Three digits are enough for a double's exponent; 1.5e-7 is written "1.5e-07".
        if (e >= 100) {
            put(static_cast<char>('0' + e / 100));
        }
        put(static_cast<char>('0' + e / 10 % 10));
        put(static_cast<char>('0' + e % 10));
    }
    *out = '\0';
    n.length = static_cast<int>(out - n.text);
    return n;
}

} // namespace

NumberText shortestText(double value) {
    NumberText n;
    // The short cut changes no text: a whole number below 1e9 has an exponent of at most 8, which
    // shortestOf would write out too.
    return wholeTextOf(value, n) ? n : shortestOf(value);
}

// The same for a single-precision number, read back in single precision.
NumberText shortestSingleText(float value) {
    return shortestOf(value);
}

// Keeps the text terminated and length at most one less than the array's size. Text longer than
// the room left is passed on in pieces, a flush between them.
void TextBuffer::append(const char* s, int count) {
    for (;;) {
        const int room = static_cast<int>(sizeof text) - 1 - length;
        const int taken = count < room ? count : room;
        std::memcpy(text + length, s, static_cast<std::size_t>(taken));
        length += taken;
        text[length] = '\0';
        // Without a flush, what does not fit is dropped. Text that fills the buffer exactly is not
        // flushed until the next append, so the last part of a run stays here for the caller to
        // hand on.
        if (taken == count || flush == nullptr) {
            return;
        }
        flush(*this);
        // The flush must empty the buffer; otherwise there would be no room and the loop would
        // never advance.
        assert(length == 0);
        s += taken;
        count -= taken;
    }
}

void TextBuffer::add(const char* s) {
    append(s, static_cast<int>(std::strlen(s)));
}

void appendSpaces(TextBuffer& out, int count) {
    constexpr char kSpaces[] = "                ";
    constexpr int kRun = static_cast<int>(sizeof kSpaces) - 1;
    // A count of zero or less writes nothing, which Out::cell and appendWholeRight rely on for
    // texts wider than their column.
    for (; count > 0; count -= kRun) {
        out.append(kSpaces, count < kRun ? count : kRun);
    }
}

void appendAirLine(TextBuffer& out, const Air& air) {
    if (air.model != AirModel::dialog) {
        out.add(airLine(air).text);
        out.add("\n\n");
    }
}

void appendShortest(TextBuffer& out, double value) {
    const NumberText n = shortestText(value);
    out.append(n.text, n.length);
}

void appendWhole(TextBuffer& out, long value) {
    const NumberText n = wholeText(value);
    out.append(n.text, n.length);
}

void appendWholeRight(TextBuffer& out, long value, int width) {
    const NumberText n = wholeText(value);
    appendSpaces(out, width - n.length);
    out.append(n.text, n.length);
}

void appendJsonSpeedOfSound(TextBuffer& out, const Air& air) {
    const bool dialog = air.model == AirModel::dialog;
    out.add("\"speed_of_sound\": {\"m_per_s\": ");
    // The dialog's speed comes from its constants and not from the air's field; for other models
    // both units are worked from metersPerSecond.
    appendShortest(out, dialog ? kDialogMetersPerSecond : air.metersPerSecond);
    out.add(", \"ft_per_s\": ");
    appendShortest(out, dialog ? kDialogFeetPerSecond : air.metersPerSecond / kMetersPerFoot);
    out.add("}, ");
}

void appendJsonAirAndRate(TextBuffer& out, const Air& air, long sampleRate) {
    // Only these two models have a temperature to state; for others the member is left out
    // altogether.
    if (air.model == AirModel::dry || air.model == AirModel::humid) {
        out.add("\"air\": {\"celsius\": ");
        appendShortest(out, air.temperature.celsius);
        if (air.temperature.inFahrenheit) { // as given
            out.add(", \"fahrenheit\": ");
            appendShortest(out, air.temperature.fahrenheit);
        }
        if (air.model == AirModel::humid) {
            out.add(", \"humidity_percent\": ");
            appendShortest(out, air.humidityPercent);
            out.add(", \"kilopascals\": ");
            appendShortest(out, air.kilopascals);
        }
        out.add("}, ");
    }
    // Like the parts before it, this ends in a comma and a space, so another member must follow.
    if (sampleRate != 0) {
        out.add("\"sample_rate\": ");
        appendWhole(out, sampleRate);
        out.add(", ");
    }
}

} // namespace wl
