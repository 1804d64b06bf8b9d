// A room's modes and bands written in each format (room_text.h).
#include "text/room_text.h"

#include "text/format.h"

#include "air/distance.h"
#include "numbers/number_text.h"

#include <cstring>

namespace wl {

namespace {

// Its length, 9, is also the width that textMode right-aligns the frequencies to, as many
// characters as 20000.000 has.
constexpr char kFrequencyHeading[] = "frequency";
constexpr char kOrderHeading[] = "order";
constexpr char kBandHeading[] = "band";
constexpr char kModesHeading[] = "modes";
constexpr char kFewerMark[] = "fewer than below";
constexpr char kIndexNames[kMaxRoomDimensions][2] = {"p", "q", "r"};

// Starts at one digit so that 0 has a width too; 100 goes to 10 and 1 and gives 3. Meant for
// values that are not negative.
int digitsOf(long value) {
    int digits = 1;
    for (; value >= 10; value /= 10) {
        ++digits;
    }
    return digits;
}

// A text padded to a width, on the left (right-aligned) or the right.
void addAligned(TextBuffer& out, const char* text, int width, bool right) {
    const int length = static_cast<int>(std::strlen(text));
    if (right) {
        appendSpaces(out, width - length);
    }
    out.append(text, length);
    if (!right) {
        appendSpaces(out, width - length);
    }
}

struct OrderColumn {
    int indexWidth;
    int width;
};
OrderColumn orderColumn(const RoomListing& listing) {
    const int index = listing.indexWidth;
    // Each index takes its width and a space, less the one after the last: three indices 2 wide
    // make 3 * 3 - 1 = 8. One index 1 wide makes 1, and the heading's 5 wins.
    const int block = listing.given.dimensions * (index + 1) - 1;
    const int heading = static_cast<int>(sizeof kOrderHeading) - 1;
    return {index, block > heading ? block : heading};
}

// The band of the listing that holds the frequency, or null.
const ModeBand* bandHolding(const RoomListing& listing, double frequency) {
    // Finds the first band whose high lies above the frequency, which relies on the bands being in
    // rising order, as modeBands makes them.
    int low = 0, high = listing.bandCount; // binary search on the bands' lows
    while (low < high) {
        const int middle = (low + high) / 2;
        if (listing.bands[middle].high <= frequency) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    // No band is found for a mode above the last listed band. Up to 100 Hz, the band named 100
    // reaches to about 112.2 and is not listed, so a mode at 95 Hz, past the 80 band's high of
    // about 89.1, gets null.
    return low < listing.bandCount && listing.bands[low].low <= frequency ? &listing.bands[low]
                                                                          : nullptr;
}

void addRoomLine(TextBuffer& out, const RoomListing& listing) {
    appendRoomName(out, listing.given);
    out.add(": ");
    appendModeCount(out, listing.count, listing.upTo);
    out.add("\n\n");
}

void addJsonList(TextBuffer& out, const double* values, int count) {
    out.add("[");
    for (int i = 0; i < count; ++i) {
        out.add(i > 0 ? ", " : "");
        appendShortest(out, values[i]);
    }
    out.add("]");
}

// Leaves the modes array open: jsonMode adds its elements, and jsonBands closes it and then the
// object.
void addJsonHead(TextBuffer& out, const RoomListing& listing, bool oneLine) {
    out.add(oneLine ? "{" : "{\n  ");
    const Air air = distanceAir(listing.air); // the dialog's as a speed given, as -c 1130ft/s
    appendJsonSpeedOfSound(out, air);
    appendJsonAirAndRate(out, air, 0);
    const RoomGiven& given = listing.given;
    out.add("\"room\": {\"given\": \"");
    out.add(roomText(given).text);
    out.add("\", \"dimensions\": ");
    // The values lie apart inside the Distance structs, so they are gathered into one array for
    // addJsonList, still in the units given; the meters follow separately.
    double values[kMaxRoomDimensions];
    for (int i = 0; i < given.dimensions; ++i) {
        values[i] = given.lengths[i].value;
    }
    addJsonList(out, values, given.dimensions);
    // The room's unit, or null for a room in several.
    if (inOneUnit(given)) {
        out.add(", \"unit\": \"");
        out.add(unitOf(given.lengths[0].unit).name);
        out.add("\", \"symbol\": \"");
        out.add(unitOf(given.lengths[0].unit).symbol);
        out.add("\"");
    } else {
        out.add(", \"unit\": null, \"symbol\": null");
    }
    out.add(", \"symbols\": [");
    for (int i = 0; i < given.dimensions; ++i) {
        out.add(i > 0 ? ", \"" : "\"");
        out.add(unitOf(given.lengths[i].unit).symbol);
        out.add("\"");
    }
    out.add("], \"meters\": ");
    addJsonList(out, given.room.meters, given.dimensions);
    out.add("}, \"up_to\": ");
    appendShortest(out, listing.upTo);
    out.add(", \"modes\": [");
}

void addJsonBand(TextBuffer& out, const ModeBand& band) {
    out.add("{\"name\": \"");
    out.add(bandName(band.number).text);
    out.add("\", \"centre\": ");
    appendShortest(out, band.centre);
    out.add(", \"low\": ");
    appendShortest(out, band.low);
    out.add(", \"high\": ");
    appendShortest(out, band.high);
    out.add(", \"modes\": ");
    appendWhole(out, band.modes);
    out.add(band.fewerThanBelow ? ", \"fewer_than_below\": true}"
                                : ", \"fewer_than_below\": false}");
}

} // namespace

// The caller sets the air, the room and upTo beforehand; the rest is filled in here. The listing
// keeps pointers into the caller's two arrays, so they must outlive it, and `bands` must have room
// for kMaxModeBands.
bool listRoom(RoomListing& listing, RoomMode* modes, long capacity, ModeBand* bands) {
    const double speed = roomMetersPerSecond(listing.air);
    const Room& room = listing.given.room;
    listing.count = listModes(room, speed, listing.upTo, modes, capacity);
    // Too many modes: the count goes back from -1 to 0, so that loops over the listing do nothing,
    // and its other fields stay as they were.
    if (listing.count < 0) {
        listing.count = 0;
        return false;
    }
    listing.modes = modes;
    listing.bands = bands;
    // Counting by band walks the modes once in rising frequency, so it has to follow listModes,
    // which sorts them.
    listing.bandCount = modeBands(modes, listing.count, listing.upTo, bands, kMaxModeBands);
    // One width serves all indices of all modes, so that they line up from row to row: a largest
    // index of 12 gives 2, and an empty list gives 1.
    long widest = 0;
    for (long i = 0; i < listing.count; ++i) {
        for (int d = 0; d < room.dimensions; ++d) {
            widest = modes[i].order[d] > widest ? modes[i].order[d] : widest;
        }
    }
    listing.indexWidth = digitsOf(widest);
    return true;
}

// The heads print the air that distanceAir returns, and taking the speed from there too keeps the
// frequencies in step with the air shown.
double roomMetersPerSecond(const Air& air) {
    return distanceAir(air).metersPerSecond;
}

// The separator fits the order to its format: a space within one Markdown cell, a bare comma to
// make each index a CSV field, a comma and space in a JSON array.
void appendModeOrder(TextBuffer& out, const RoomMode& mode, int dimensions, const char* separator) {
    for (int d = 0; d < dimensions; ++d) {
        out.add(d > 0 ? separator : "");
        appendWhole(out, mode.order[d]);
    }
}

void appendRoomName(TextBuffer& out, const RoomGiven& given) {
    out.add("room ");
    const bool one = inOneUnit(given);
    for (int i = 0; i < given.dimensions; ++i) {
        out.add(i > 0 ? " x " : "");
        out.add(given.lengths[i].number);
        // A shared unit is written once, after the last length ("room 5.5 x 4.2 x 2.7 m");
        // otherwise each length carries its own ("room 6.2 ft x 4.8 ft x 3.1 m").
        if (!one || i + 1 == given.dimensions) {
            out.add(" ");
            out.add(unitOf(given.lengths[i].unit).symbol);
        }
    }
}

void appendModeCount(TextBuffer& out, long count, double upTo) {
    appendWhole(out, count);
    out.add(count == 1 ? " mode up to " : " modes up to ");
    appendShortest(out, upTo);
    out.add(" Hz");
}

// Returns the characters by value, so a caller may use the text within the same statement but must
// not keep a pointer to it.
ModeFrequencyText modeFrequencyText(double frequency) {
    ModeFrequencyText result;
    TextSink sink = textSink(result.text, sizeof result.text);
    appendFixed3Digits(sink, frequency);
    return result;
}

namespace {

void textHead(TextBuffer& out, const RoomListing& listing, bool airLine) {
    if (airLine) {
        appendAirLine(out, distanceAir(listing.air));
    }
    addRoomLine(out, listing);
    out.add(kFrequencyHeading);
    out.add("  ");
    addAligned(out, kOrderHeading, orderColumn(listing).width, false);
    out.add("  kind\n");
}

void textMode(TextBuffer& out, const RoomListing& listing, long i) {
    const RoomMode& mode = listing.modes[i];
    const int dimensions = listing.given.dimensions;
    const OrderColumn column = orderColumn(listing);
    addAligned(out, modeFrequencyText(mode.frequency).text,
               static_cast<int>(sizeof kFrequencyHeading) - 1, true);
    out.add("  ");
    for (int d = 0; d < dimensions; ++d) {
        // From the second index on, the width includes the space between: with indices 2 wide, 1,
        // 0 and 12 become " 1  0 12", the 8 characters orderColumn reckons with.
        appendWholeRight(out, mode.order[d], column.indexWidth + (d > 0));
    }
    // Fills up the column where the heading is wider than the indices: a single index 1 wide gets
    // 4 spaces, so the kinds still start below their heading.
    appendSpaces(out, column.width - (dimensions * (column.indexWidth + 1) - 1));
    out.add("  ");
    out.add(kModeKindNames[static_cast<int>(kindOf(mode))]);
    out.add("\n");
}

void textBands(TextBuffer& out, const RoomListing& listing) {
    if (listing.bandCount == 0) {
        return;
    }
    // Names can be longer than the heading, as "12500" is than "band", so they are measured before
    // anything is printed.
    int nameWidth = static_cast<int>(sizeof kBandHeading) - 1;
    long most = 0;
    for (int b = 0; b < listing.bandCount; ++b) {
        const int length = static_cast<int>(std::strlen(bandName(listing.bands[b].number).text));
        nameWidth = length > nameWidth ? length : nameWidth;
        most = listing.bands[b].modes > most ? listing.bands[b].modes : most;
    }
    const int heading = static_cast<int>(sizeof kModesHeading) - 1;
    // The heading's 5 characters are enough for counts up to 99999; a larger count widens the
    // column.
    const int countWidth = digitsOf(most) > heading ? digitsOf(most) : heading;
    out.add("\n");
    addAligned(out, kBandHeading, nameWidth, false);
    out.add("  ");
    addAligned(out, kModesHeading, countWidth, true);
    out.add("\n");
    for (int b = 0; b < listing.bandCount; ++b) {
        const ModeBand& band = listing.bands[b];
        addAligned(out, bandName(band.number).text, nameWidth, false);
        out.add("  ");
        appendWholeRight(out, band.modes, countWidth);
        if (band.fewerThanBelow) {
            out.add("  ");
            out.add(kFewerMark);
        }
        out.add("\n");
    }
}

void markdownHead(TextBuffer& out, const RoomListing& listing, bool airLine) {
    if (airLine) {
        appendAirLine(out, distanceAir(listing.air));
    }
    addRoomLine(out, listing);
    // The Markdown headings are spelled out here and in markdownBands, apart from the constants
    // the text format uses, so renaming a column means changing both.
    out.add("| frequency | order | kind |\n| ---: | ---: | --- |\n");
}

void markdownMode(TextBuffer& out, const RoomListing& listing, long i) {
    const RoomMode& mode = listing.modes[i];
    out.add("| ");
    out.add(modeFrequencyText(mode.frequency).text);
    out.add(" | ");
    appendModeOrder(out, mode, listing.given.dimensions, " ");
    out.add(" | ");
    out.add(kModeKindNames[static_cast<int>(kindOf(mode))]);
    out.add(" |\n");
}

void markdownBands(TextBuffer& out, const RoomListing& listing) {
    if (listing.bandCount == 0) {
        return;
    }
    out.add("\n| band | modes | fewer than below |\n| --- | ---: | --- |\n");
    for (int b = 0; b < listing.bandCount; ++b) {
        const ModeBand& band = listing.bands[b];
        out.add("| ");
        out.add(bandName(band.number).text);
        out.add(" | ");
        appendWhole(out, band.modes);
        out.add(band.fewerThanBelow ? " | yes |\n" : " | |\n");
    }
}

// The air line's flag is ignored, so the output begins with the column names. There is one index
// column per dimension, as csvMode writes them: a floor plan has p and q only.
void csvHead(TextBuffer& out, const RoomListing& listing, bool) {
    out.add("frequency (Hz)");
    for (int i = 0; i < listing.given.dimensions; ++i) {
        out.add(",");
        out.add(kIndexNames[i]);
    }
    out.add(",kind,band (Hz)");
    out.add(kCsvLineEnd);
}

void csvMode(TextBuffer& out, const RoomListing& listing, long i) {
    const RoomMode& mode = listing.modes[i];
    appendShortest(out, mode.frequency);
    out.add(",");
    appendModeOrder(out, mode, listing.given.dimensions, ",");
    out.add(",");
    out.add(kModeKindNames[static_cast<int>(kindOf(mode))]);
    out.add(",");
    const ModeBand* band = bandHolding(listing, mode.frequency);
    // A mode in no listed band gets an empty last field, which keeps the row's field count.
    out.add(band ? bandName(band->number).text : "");
    out.add(kCsvLineEnd);
}

// Does nothing, but has to exist, because appendRoom calls every writer's end without a check.
void csvBands(TextBuffer&, const RoomListing&) {} // each mode's row names its band

// JSON over several lines, or JSON Lines' one line.
void jsonMode(TextBuffer& out, const RoomListing& listing, long i, bool oneLine) {
    const RoomMode& mode = listing.modes[i];
    // The comma goes before each element but the first, since JSON allows none after the last.
    out.add(i > 0 ? "," : "");
    out.add(!oneLine ? "\n    " : (i > 0 ? " " : ""));
    out.add("{\"frequency\": ");
    appendShortest(out, mode.frequency);
    out.add(", \"order\": [");
    appendModeOrder(out, mode, listing.given.dimensions, ", ");
    out.add("], \"kind\": \"");
    out.add(kModeKindNames[static_cast<int>(kindOf(mode))]);
    out.add("\"}");
}

void jsonBands(TextBuffer& out, const RoomListing& listing, bool oneLine) {
    const bool json = !oneLine;
    // Closes the modes array that addJsonHead opened. The bracket moves to a new line only if
    // modes were written, so an empty array stays "[]".
    out.add(json && listing.count > 0 ? "\n  ], \"bands\": [" : "], \"bands\": [");
    for (int b = 0; b < listing.bandCount; ++b) {
        out.add(b > 0 ? "," : "");
        out.add(json ? "\n    " : (b > 0 ? " " : ""));
        addJsonBand(out, listing.bands[b]);
    }
    out.add(json && listing.bandCount > 0 ? "\n  ]\n}\n" : (json ? "]\n}\n" : "]}\n"));
}

} // namespace

const RoomWriter kRoomText = {textHead, textMode, textBands};
const RoomWriter kRoomMarkdown = {markdownHead, markdownMode, markdownBands};
const RoomWriter kRoomCsv = {csvHead, csvMode, csvBands};
// Both JSON formats share their functions, told apart by the last argument. RoomWriter's members
// have no place for it, so lambdas supply it; they capture nothing and can therefore serve as
// plain function pointers.
const RoomWriter kRoomJson = {
    [](TextBuffer& out, const RoomListing& listing, bool) { addJsonHead(out, listing, false); },
    [](TextBuffer& out, const RoomListing& listing, long i) { jsonMode(out, listing, i, false); },
    [](TextBuffer& out, const RoomListing& listing) { jsonBands(out, listing, false); }};
const RoomWriter kRoomJsonLines = {
    [](TextBuffer& out, const RoomListing& listing, bool) { addJsonHead(out, listing, true); },
    [](TextBuffer& out, const RoomListing& listing, long i) { jsonMode(out, listing, i, true); },
    [](TextBuffer& out, const RoomListing& listing) { jsonBands(out, listing, true); }};

// Needs a listing that listRoom has filled. The head and the end are written even when there are
// no modes, and the JSON formats depend on that to close what their head opened.
void appendRoom(TextBuffer& out, const RoomListing& listing, const RoomWriter& writer,
                bool airLine) {
    writer.head(out, listing, airLine);
    for (long i = 0; i < listing.count; ++i) {
        writer.mode(out, listing, i);
    }
    writer.end(out, listing);
}

} // namespace wl
