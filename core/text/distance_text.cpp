// The distances' delays written in each format (distance_text.h).
#include "text/distance_text.h"

#include "text/format.h"

#include "numbers/number_text.h"

#include <cstring>

namespace wl {

namespace {

constexpr char kDifference[] = "difference";

// The columns of the text and Markdown formats, each a text: the distance,
// its delay and its samples.
constexpr int kColumns = 3;
// A cell must be able to hold a whole LengthText, since cellsOf copies that array at its full
// size.
struct Cells {
    char text[kColumns][48];
};

// The samples' heading is made even at rate 0, where the callers print two columns and leave it
// out. The rate has to fit in 32 bits for the cast.
Cells headings(long sampleRate) {
    Cells cells{{"distance", "delay", ""}};
    TextSink samples = textSink(cells.text[2], sizeof cells.text[2]);
    appendText(samples, "samples at ");
    appendIntDigits(samples, static_cast<std::int32_t>(sampleRate));
    appendText(samples, " Hz");
    return cells;
}

// "12 m" (or "difference"), "34.964 msec", "1678".
Cells cellsOf(const char* distance, const DistanceDelay& delay) {
    Cells cells{};
    TextSink text = textSink(cells.text[0], sizeof cells.text[0]);
    appendText(text, distance);
    // The text belongs to a temporary that lives until the end of this statement, so it is copied
    // here and no pointer to it is kept.
    std::memcpy(cells.text[1], distanceDelayText(delay.milliseconds).text,
                sizeof LengthText{}.text);
    TextSink samples = textSink(cells.text[2], sizeof cells.text[2]);
    appendIntDigits(samples, static_cast<std::int32_t>(delay.samples));
    return cells;
}

// A line of the text format's columns, right-aligned to their widths two
// spaces apart, or of a Markdown table.
void addCells(TextBuffer& out, const Cells& cells, const int (&widths)[kColumns], int columns,
              bool markdown) {
    for (int c = 0; c < columns; ++c) {
        const int length = static_cast<int>(std::strlen(cells.text[c]));
        if (markdown) {
            out.add("| ");
        } else {
            // The width has to cover the cell's length: in a column 10 wide, "12 m" gets 6 spaces
            // before it, and 2 more when it is not the first column.
            appendSpaces(out, (c > 0 ? 2 : 0) + widths[c] - length);
        }
        out.append(cells.text[c], length);
        out.add(markdown ? " " : "");
    }
    out.add(markdown ? "|\n" : "\n");
}

// Ends the object that appendJson's begin opened, so it has to come last. At rate 0 the samples
// key is left out, not written as 0.
void addJsonDelay(TextBuffer& out, const DistanceDelay& delay, long sampleRate) {
    out.add(", \"delay_ms\": ");
    appendShortest(out, delay.milliseconds);
    if (sampleRate != 0) {
        out.add(", \"samples\": ");
        appendWhole(out, delay.samples);
    }
    out.add("}");
}

// Continues a row after its meters field and ends it; the samples field appears under the same
// condition as its heading in appendDistancesCsv, so rows and heading keep equal field counts.
void addCsvDelay(TextBuffer& out, const DistanceDelay& delay, long sampleRate) {
    out.add(",");
    appendShortest(out, delay.milliseconds);
    if (sampleRate != 0) {
        out.add(",");
        appendWhole(out, delay.samples);
    }
    out.add(kCsvLineEnd);
}

} // namespace

// The buffer fits exactly: the number array's own terminator byte pays for the space, and the 1
// added to the symbol's length pays for the final terminator.
DistanceName distanceName(const Distance& distance) {
    DistanceName n;
    TextSink text = textSink(n.text, sizeof n.text);
    appendText(text, distance.number);
    appendText(text, " ");
    appendText(text, unitOf(distance.unit).symbol);
    return n;
}

// Rate 0 means no rate, so samplesOf is not called and the 0 samples returned are a filler that
// the writers do not print.
DistanceDelay delayOf(const Distance& distance, const Air& air, long sampleRate) {
    const double milliseconds = distanceDelayMilliseconds(distance, air);
    return {milliseconds, sampleRate != 0 ? samplesOf(milliseconds, sampleRate) : 0};
}

DistanceDelay delayDifference(const Distance& a, const Distance& b, const Air& air,
                              long sampleRate) {
    const double first = distanceDelayMilliseconds(a, air);
    const double second = distanceDelayMilliseconds(b, air);
    // The samples are taken from the difference itself, not by subtracting two counts already made
    // whole, which could come out one off.
    const double milliseconds = first > second ? first - second : second - first;
    return {milliseconds, sampleRate != 0 ? samplesOf(milliseconds, sampleRate) : 0};
}

namespace {

// Parses the text again at each call, with the result unchecked: the listing may hold only texts
// already accepted with the same bare unit.
Distance distanceAt(const DistanceListing& listing, int i) {
    Distance d{};
    readDistance(listing.texts[i], listing.bareUnit, d); // taken when given
    return d;
}

// Exactly two distances have a difference; one or three are listed without it.
bool hasDifference(const DistanceListing& listing) {
    return listing.count == 2;
}

DistanceDelay differenceOf(const DistanceListing& listing, const Air& air) {
    return delayDifference(distanceAt(listing, 0), distanceAt(listing, 1), air, listing.sampleRate);
}

// Compares in meters, so the units may differ: 12 m and 10 ft are 12 - 3.048 = 8.952 apart.
double metersApart(const DistanceListing& listing) {
    const double a = distanceAt(listing, 0).meters, b = distanceAt(listing, 1).meters;
    return a > b ? a - b : b - a;
}

void appendJson(TextBuffer& out, const DistanceListing& listing, bool oneLine) {
    const Air air = distanceAir(listing.air);
    const long rate = listing.sampleRate;
    const auto begin = [&](int i) {
        // In an array the first object brings the opening bracket and each later one the comma
        // before it. One-line output has neither, as each object is a line of its own.
        out.add(oneLine ? "{" : i > 0 ? ",\n  {" : "[\n  {");
        appendJsonSpeedOfSound(out, air);
        appendJsonAirAndRate(out, air, rate);
    };
    for (int i = 0; i < listing.count; ++i) {
        const Distance d = distanceAt(listing, i);
        begin(i);
        out.add("\"distance\": ");
        appendShortest(out, d.value);
        out.add(", \"symbol\": \"");
        out.add(unitOf(d.unit).symbol);
        out.add("\", \"meters\": ");
        appendShortest(out, d.meters);
        addJsonDelay(out, delayOf(d, air, rate), rate);
        out.add(oneLine ? "\n" : "");
    }
    if (hasDifference(listing)) {
        // The index passed is 2 here, so the difference is joined to the array as a further
        // element. The 1 and 2 written below are the distances' positions, counted from one.
        begin(listing.count);
        out.add("\"difference\": [1, 2], \"meters\": ");
        appendShortest(out, metersApart(listing));
        addJsonDelay(out, differenceOf(listing, air), rate);
        out.add(oneLine ? "\n" : "");
    }
    // With no distances begin never ran and no bracket is open, so the empty array is written
    // whole.
    out.add(oneLine ? "" : listing.count > 0 ? "\n]\n" : "[]\n");
}

} // namespace

// Text takes two passes over the same rows: one to measure them, one to print. Both must build the
// cells alike, or the columns no longer line up. Markdown needs no widths and skips the measuring.
void appendDistancesText(TextBuffer& out, const DistanceListing& listing, bool markdown,
                         bool airLine) {
    const Air air = distanceAir(listing.air);
    const long rate = listing.sampleRate;
    const int columns = rate != 0 ? 3 : 2;
    // The text format's columns are as wide as their widest text.
    int widths[kColumns] = {};
    // Headings count as well: "distance" has 8 characters and "difference" 10, so with two short
    // distances the first column is 10 wide.
    const auto widen = [&](const Cells& cells) {
        for (int c = 0; c < kColumns && !markdown; ++c) {
            const int length = static_cast<int>(std::strlen(cells.text[c]));
            widths[c] = length > widths[c] ? length : widths[c];
        }
    };
    const Cells heading = headings(rate);
    widen(heading);
    for (int i = 0; i < listing.count && !markdown; ++i) {
        const Distance d = distanceAt(listing, i);
        widen(cellsOf(distanceName(d).text, delayOf(d, air, rate)));
    }
    if (hasDifference(listing)) {
        widen(cellsOf(kDifference, differenceOf(listing, air)));
    }
    if (airLine) {
        appendAirLine(out, air);
    }
    addCells(out, heading, widths, columns, markdown);
    for (int c = 0; markdown && c < columns; ++c) {
        out.add(c + 1 < columns ? "| ---: " : "| ---: |\n");
    }
    for (int i = 0; i < listing.count; ++i) {
        const Distance d = distanceAt(listing, i);
        addCells(out, cellsOf(distanceName(d).text, delayOf(d, air, rate)), widths, columns,
                 markdown);
    }
    if (hasDifference(listing)) {
        addCells(out, cellsOf(kDifference, differenceOf(listing, air)), widths, columns, markdown);
    }
}

void appendDistancesCsv(TextBuffer& out, const DistanceListing& listing) {
    const Air air = distanceAir(listing.air);
    const long rate = listing.sampleRate;
    out.add("distance,unit,meters,delay (");
    out.add(unitOf(DisplayUnit::delay).symbol);
    out.add(")");
    out.add(rate != 0 ? ",samples" : "");
    out.add(kCsvLineEnd);
    for (int i = 0; i < listing.count; ++i) {
        const Distance d = distanceAt(listing, i);
        appendShortest(out, d.value);
        out.add(",");
        out.add(unitOf(d.unit).symbol);
        out.add(",");
        appendShortest(out, d.meters);
        addCsvDelay(out, delayOf(d, air, rate), rate);
    }
    if (hasDifference(listing)) {
        out.add(kDifference);
        // The two commas leave the unit empty, which keeps the meters in the third column.
        out.add(",,");
        appendShortest(out, metersApart(listing));
        addCsvDelay(out, differenceOf(listing, air), rate);
    }
}

// A const at namespace scope is private to its file unless declared extern before; format.h,
// included above, does that, and kFormats' pointers need it to link.
const DistancesWriter kDistancesText = [](TextBuffer& out, const DistanceListing& listing) {
    appendDistancesText(out, listing, false, true);
};
const DistancesWriter kDistancesMarkdown = [](TextBuffer& out, const DistanceListing& listing) {
    appendDistancesText(out, listing, true, true);
};
const DistancesWriter kDistancesCsv = appendDistancesCsv;
const DistancesWriter kDistancesJson = [](TextBuffer& out, const DistanceListing& listing) {
    appendJson(out, listing, false);
};
const DistancesWriter kDistancesJsonLines = [](TextBuffer& out, const DistanceListing& listing) {
    appendJson(out, listing, true);
};

} // namespace wl
