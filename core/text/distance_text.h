// The delays of distances as the command-line tool prints them and the page
// copies them, in every format: text and Markdown (the air's line, then a
// row for each distance: as given, its delay and its samples at the rate),
// CSV and JSON with numbers. Of two distances the difference of their
// delays follows, the delay that lines the nearer up with the farther.
#pragma once

#include "air/distance.h"
#include "text/text_buffer.h"

namespace wl {

// The distances as given, each a text readDistance takes.
struct DistanceListing {
    Air air;             // the one given, or the dialog's (see distanceAir)
    long sampleRate = 0; // 0: no samples
    const char* const* texts = nullptr;
    int count = 0;
    DisplayUnit bareUnit = DisplayUnit::meters; // of a text without a symbol
};

// A distance as its row names it: "12 m", "39.37 ft".
struct DistanceName {
    char text[sizeof Distance{}.number + longestSymbol() + 1];
};
DistanceName distanceName(const Distance& distance);

// A distance's delay, and its whole samples where a rate is given.
struct DistanceDelay {
    double milliseconds;
    long samples;
};
DistanceDelay delayOf(const Distance& distance, const Air& air, long sampleRate);
// The difference of two distances' delays, never negative.
DistanceDelay delayDifference(const Distance& a, const Distance& b, const Air& air,
                              long sampleRate);

// The listing in text or Markdown, with or without the air's line before
// it, and in CSV, on their own, for the page's copies, which link no other
// format.
void appendDistancesText(TextBuffer& out, const DistanceListing& listing, bool markdown,
                         bool airLine);
void appendDistancesCsv(TextBuffer& out, const DistanceListing& listing);
// A format's writer of the whole listing (format.h); in text and Markdown
// it begins with the air's line.
using DistancesWriter = void (*)(TextBuffer& out, const DistanceListing& listing);

} // namespace wl
