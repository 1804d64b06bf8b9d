/*
 * Writes a list of distances, with the time sound takes over each and the samples that time spans,
 * as aligned text, Markdown, CSV or JSON. Nothing is kept between steps: each distance is read
 * again from its text, and its delay worked out again, wherever a row needs it. Text and Markdown
 * go through the same cells, and aligned text is measured in a first pass before it is written,
 * while CSV and JSON write their numbers straight to the output. A sample rate of 0 leaves the
 * samples out of all formats, and a list of exactly two distances gains a closing difference.
 */
#include "distance_text.h"

#include "number_text.h"

#include <cstring>

namespace wl {

namespace {

constexpr char kDifference[] = "difference";

// The columns of the text and Markdown formats, each a text: the distance,
// its delay and its samples.
constexpr int kColumns = 3;
struct Cells {
    char text[kColumns][48];
};

// The third heading is filled in even at rate 0; the caller's column count then keeps it from
// being written.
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
    // A LengthText's 40 bytes fit the cell's 48, and the temporary they come from lives until the
    // copy is done.
    std::memcpy(cells.text[1], distanceDelayText(delay.milliseconds).text,
                sizeof LengthText{}.text);
    TextSink samples = textSink(cells.text[2], sizeof cells.text[2]);
    appendIntDigits(samples, static_cast<std::int32_t>(delay.samples));
    return cells;
}

// The + 1 is for the space between number and symbol; the terminator's place is already counted in
// the number's own array.
struct Named {
    char text[sizeof Distance{}.number + longestSymbol() + 1];
};
Named named(const Distance& distance) {
    Named n;
    TextSink text = textSink(n.text, sizeof n.text);
    appendText(text, distance.number);
    appendText(text, " ");
    appendText(text, unitOf(distance.unit).symbol);
    return n;
}

// A line of the text format's columns, right-aligned to their widths two
// spaces apart, or of a Markdown table.
void addCells(TableText& out, const Cells& cells, const int (&widths)[kColumns], int columns,
              bool markdown) {
    for (int c = 0; c < columns; ++c) {
        const int length = static_cast<int>(std::strlen(cells.text[c]));
        if (markdown) {
            out.add("| ");
        } else {
            // With a width of 11, "12 m" gets 7 spaces in the first column and 9 in a later one.
            // No text may be longer than its width, or the count could turn negative, so whatever
            // is written here must have been measured first.
            appendSpaces(out, (c > 0 ? 2 : 0) + widths[c] - length);
        }
        out.append(cells.text[c], length);
        out.add(markdown ? " " : "");
    }
    // Each Markdown cell brings its left bar, so the line's end adds the last one.
    out.add(markdown ? "|\n" : "\n");
}

// Continues an object that already has a member, hence the leading comma, and closes it.
void addJsonDelay(TableText& out, const DistanceDelay& delay, long sampleRate) {
    out.add(", \"delay_ms\": ");
    appendShortest(out, delay.milliseconds);
    if (sampleRate != 0) {
        out.add(", \"samples\": ");
        appendWhole(out, delay.samples);
    }
    out.add("}");
}

void addCsvDelay(TableText& out, const DistanceDelay& delay, long sampleRate) {
    out.add(",");
    appendShortest(out, delay.milliseconds);
    if (sampleRate != 0) {
        out.add(",");
        appendWhole(out, delay.samples);
    }
    out.add(kCsvLineEnd);
}

} // namespace

DistanceDelay delayOf(const Distance& distance, const Air& air, long sampleRate) {
    const double milliseconds = distanceDelayMilliseconds(distance, air);
    return {milliseconds, sampleRate != 0 ? samplesOf(milliseconds, sampleRate) : 0};
}

DistanceDelay delayDifference(const Distance& a, const Distance& b, const Air& air,
                              long sampleRate) {
    const double first = distanceDelayMilliseconds(a, air);
    const double second = distanceDelayMilliseconds(b, air);
    // Taken as a positive amount, so the order of the two distances does not matter. The samples
    // come from this difference in milliseconds, not from subtracting two sample counts.
    const double milliseconds = first > second ? first - second : second - first;
    return {milliseconds, sampleRate != 0 ? samplesOf(milliseconds, sampleRate) : 0};
}

void appendDistances(TableText& out, const DistanceListing& listing, TextFormat format,
                     bool airLine) {
    const Air air = distanceAir(listing.air);
    const long rate = listing.sampleRate;
    const int columns = rate != 0 ? 3 : 2;
    const bool difference = listing.count == 2;
    const auto distance = [&](int i) {
        Distance d{};
        readDistance(listing.texts[i], listing.bareUnit, d); // taken when given
        return d;
    };
    // Reads the first two texts, so it may be called only when the list has two distances.
    const auto differenceOf = [&] { return delayDifference(distance(0), distance(1), air, rate); };
    const bool markdown = format == TextFormat::markdown;
    switch (format) {
    case TextFormat::text:
    case TextFormat::markdown: {
        // The text format's columns are as wide as their widest text.
        int widths[kColumns] = {};
        // Markdown needs no padding, so its widths stay 0.
        const auto widen = [&](const Cells& cells) {
            for (int c = 0; c < kColumns && !markdown; ++c) {
                const int length = static_cast<int>(std::strlen(cells.text[c]));
                widths[c] = length > widths[c] ? length : widths[c];
            }
        };
        // The heading is the first row out, so all rows have to be measured before it is written.
        // At 48000 Hz, "samples at 48000 Hz" makes the last column at least 19 wide.
        const Cells heading = headings(rate);
        widen(heading);
        for (int i = 0; i < listing.count && !markdown; ++i) {
            const Distance d = distance(i);
            widen(cellsOf(named(d).text, delayOf(d, air, rate)));
        }
        if (difference) {
            // The word "difference" has 10 characters, more than the 8 of the heading "distance",
            // so it can widen the first column.
            widen(cellsOf(kDifference, differenceOf()));
        }
        if (airLine) {
            appendAirLine(out, air);
        }
        addCells(out, heading, widths, columns, markdown);
        // The row under a Markdown heading; the colon on the right aligns the column right. Three
        // columns give "| ---: | ---: | ---: |".
        for (int c = 0; markdown && c < columns; ++c) {
            out.add(c + 1 < columns ? "| ---: " : "| ---: |\n");
        }
        for (int i = 0; i < listing.count; ++i) {
            const Distance d = distance(i);
            addCells(out, cellsOf(named(d).text, delayOf(d, air, rate)), widths, columns,
                     markdown);
        }
        if (difference) {
            addCells(out, cellsOf(kDifference, differenceOf()), widths, columns, markdown);
        }
        break;
    }
    case TextFormat::csv:
        out.add("distance,unit,meters,delay (");
        out.add(unitOf(DisplayUnit::delay).symbol);
        out.add(")");
        out.add(columns == 3 ? ",samples" : "");
        out.add(kCsvLineEnd);
        for (int i = 0; i < listing.count; ++i) {
            const Distance d = distance(i);
            appendShortest(out, d.value);
            out.add(",");
            out.add(unitOf(d.unit).symbol);
            out.add(",");
            appendShortest(out, d.meters);
            addCsvDelay(out, delayOf(d, air, rate), rate);
        }
        if (difference) {
            const double a = distance(0).meters, b = distance(1).meters;
            out.add(kDifference);
            // The two commas leave the unit empty, which keeps the difference in the meters
            // column.
            out.add(",,");
            appendShortest(out, a > b ? a - b : b - a);
            addCsvDelay(out, differenceOf(), rate);
        }
        break;
    case TextFormat::json:
    case TextFormat::jsonLines: {
        const bool json = format == TextFormat::json;
        const auto begin = [&](int i) {
            // For JSON the first object opens the array and later ones bring the comma that parts
            // them from the one before. JSON Lines has neither, just an object to a line.
            out.add(!json ? "{" : i > 0 ? ",\n  {" : "[\n  {");
            appendJsonSpeedOfSound(out, air);
            appendJsonAirAndRate(out, air, rate);
        };
        for (int i = 0; i < listing.count; ++i) {
            const Distance d = distance(i);
            begin(i);
            out.add("\"distance\": ");
            appendShortest(out, d.value);
            out.add(", \"symbol\": \"");
            out.add(unitOf(d.unit).symbol);
            out.add("\", \"meters\": ");
            appendShortest(out, d.meters);
            addJsonDelay(out, delayOf(d, air, rate), rate);
            out.add(json ? "" : "\n");
        }
        if (difference) {
            const double a = distance(0).meters, b = distance(1).meters;
            // The count, 2 here, serves as the index after the last distance, so the difference
            // follows with a comma instead of opening a second array.
            begin(listing.count);
            out.add("\"difference\": [1, 2], \"meters\": ");
            appendShortest(out, a > b ? a - b : b - a);
            addJsonDelay(out, differenceOf(), rate);
            out.add(json ? "" : "\n");
        }
        // With no distances nothing has opened the array, so an empty one is written whole; JSON
        // Lines then writes nothing.
        out.add(json ? (listing.count > 0 ? "\n]\n" : "[]\n") : "");
        break;
    }
    }
}

} // namespace wl
