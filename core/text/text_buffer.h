// The text every format is written into, and what every format writes with
// it: numbers as CSV and JSON carry them, whole numbers, spaces, and the
// air (its line, its JSON members).
#pragma once

#include "air/air.h"

namespace wl {

// A text put together in one buffer: a table's (a JSON table with samples,
// in the longest air, takes about 2600 bytes), or a listing of any length,
// which a full buffer hands on to be written out (the tool's standard
// output, the page's clipboard) before more is added, so that it comes out
// whole. Without a flush, what does not fit is left out.
struct TextBuffer;
using TextFlush = void (*)(TextBuffer& full);
struct TextBuffer {
    char text[4096];
    int length = 0;
    TextFlush flush = nullptr; // writes the text out and empties the buffer
    void* to = nullptr;        // where the flush writes it

    void append(const char* s, int count);
    void add(const char* s);
};

// A number as CSV and JSON carry it: the shortest text that reads back to
// the same double; and a whole number.
void appendShortest(TextBuffer& out, double value);
void appendWhole(TextBuffer& out, long value);
// Spaces, as many as asked (none for a count below one).
void appendSpaces(TextBuffer& out, int count);
// A whole number right-aligned to a width, spaces before it.
void appendWholeRight(TextBuffer& out, long value, int width);
// CSV's line end (RFC 4180).
constexpr char kCsvLineEnd[] = "\r\n";

// The members of a JSON object that say the air, each with ", " after it:
// the speed of sound ("speed_of_sound": {"m_per_s": ..., "ft_per_s": ...}),
// and the air that a temperature gave ("air": {"celsius": ...}) with the
// sample rate where one is given.
void appendJsonSpeedOfSound(TextBuffer& out, const Air& air);
void appendJsonAirAndRate(TextBuffer& out, const Air& air, long sampleRate);

// A number's text, as appendShortest() and appendWhole() write it; and a
// single-precision number's shortest text, read back in single precision.
struct NumberText {
    char text[32];
    int length = 0;
};
NumberText shortestText(double value);
NumberText wholeText(long value);
// A double that is a whole number (every frequency of the dialog's) as
// such; false, for any other.
bool wholeTextOf(double value, NumberText& n);
NumberText shortestSingleText(float value);

// The line that says a room's air, before the rest of a text or Markdown
// listing (in the dialog's air none).
void appendAirLine(TextBuffer& out, const Air& air);

} // namespace wl
