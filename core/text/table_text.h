// The tables of one fundamental, as the command-line tool prints them and
// the page copies them, in every format: text and Markdown with the
// dialog's texts and headings, CSV, JSON and JSON Lines with numbers. Each
// is written into a TableText, which the tool writes out at once (it writes
// millions) and the page hands to the clipboard.
#pragma once

#include "air/air.h"
#include "dialog/harmonic_table.h"
#include "dialog/length_text.h"

namespace wl {

struct TableRow {
    double frequency;                 // hertz: whole as the dialog stores it, or as given in an air
    LengthText cells[kLengthColumns]; // as the dialog writes them, or in the given air
    double lengths[kLengthColumns];   // in the given air, unrounded
    long samples[kLengthColumns];     // at the sample rate, where one is given
};

// One table: the eight rows derived from one frequency.
struct Table {
    TableRow rows[kRowCount];
};

// What every table of a run is made and written with.
struct TableKind {
    DisplayUnit unit = kStartUnit;
    Air air;             // the dialog's, or a room's
    long sampleRate = 0; // 0: no delays in samples
    bool texts = true;   // whether the cells' texts are wanted (text and Markdown)
};

// The texts and numbers of the rows' lengths in the kind's air, and their
// samples: in the dialog's air the cells' texts must be there already.
void fillLengths(Table& table, const TableKind& kind);
// The dialog's rows, as it writes them.
Table dialogTable(const HarmonicTable& harmonics, const TableKind& kind);
// The rows of a frequency given in the row with that multiplier, in a
// room's air: the fundamental is it divided by the multiplier, every other
// row that fundamental's multiple.
Table tableInAir(double frequency, int multiplier, const TableKind& kind);

// A text put together in one buffer: a table's (a JSON table with samples,
// in the longest air, takes about 2600 bytes), or a listing of any length,
// which a full buffer hands on to be written out (the tool's standard
// output, the page's clipboard) before more is added, so that it comes out
// whole. Without a flush, what does not fit is left out.
struct TableText;
using TextFlush = void (*)(TableText& full);
struct TableText {
    char text[4096];
    int length = 0;
    TextFlush flush = nullptr; // writes the text out and empties the buffer
    void* to = nullptr;        // where the flush writes it

    void append(const char* s, int count);
    void add(const char* s);
};

// A number as CSV and JSON carry it: the shortest text that reads back to
// the same double; and a whole number.
void appendShortest(TableText& out, double value);
void appendWhole(TableText& out, long value);
// Spaces, as many as asked (none for a count below one).
void appendSpaces(TableText& out, int count);
// A whole number right-aligned to a width, spaces before it.
void appendWholeRight(TableText& out, long value, int width);
// CSV's line end (RFC 4180).
constexpr char kCsvLineEnd[] = "\r\n";

// The members of a JSON object that say the air, each with ", " after it:
// the speed of sound ("speed_of_sound": {"m_per_s": ..., "ft_per_s": ...}),
// and the air that a temperature gave ("air": {"celsius": ...}) with the
// sample rate where one is given.
void appendJsonSpeedOfSound(TableText& out, const Air& air);
void appendJsonAirAndRate(TableText& out, const Air& air, long sampleRate);

// What comes first: the line that says a room's air (text and Markdown; in
// the dialog's air none), and CSV's heading.
void appendAirLine(TableText& out, const Air& air);
void appendCsvHeading(TableText& out, const TableKind& kind);

void appendTextTable(TableText& out, const Table& table, const TableKind& kind);
void appendMarkdownTable(TableText& out, const Table& table, const TableKind& kind);
void appendCsvTable(TableText& out, const Table& table, const TableKind& kind);

// What each table's JSON object begins with, the same for every table of a
// run: the unit, the speed of sound stated and how the lengths are made,
// the air, the sample rate.
struct JsonHead {
    char text[768];
    int length = 0;
};
JsonHead jsonHead(const TableKind& kind);
// One table as a JSON object: over several lines (inside the JSON array),
// or on one line for JSON Lines.
void appendJsonTable(TableText& out, const JsonHead& head, const Table& table,
                     const TableKind& kind, bool oneLine);

// What every table of a run is written with: its kind, and what each of its
// JSON objects begins with.
struct TableSeries {
    TableKind kind;
    JsonHead jsonHead;
};
TableSeries tableSeries(const TableKind& kind);

// A format's writer of a run of tables (format.h): what comes before the
// first, each table (the index says which), and what comes after the last
// (the count says how many there were).
struct TableWriter {
    void (*head)(TableText& out, const TableSeries& series);
    void (*table)(TableText& out, const TableSeries& series, const Table& table, int index);
    void (*end)(TableText& out, int count);
};
extern const TableWriter kTablesText, kTablesMarkdown, kTablesCsv, kTablesJson, kTablesJsonLines;

} // namespace wl
