// The tables of one fundamental (air_table.h), as the command-line tool
// prints them and the page copies them, in every format: text and Markdown
// with the dialog's texts and headings, CSV, JSON and JSON Lines with
// numbers. Each is written into a TextBuffer, which the tool writes out at
// once (it writes millions) and the page hands to the clipboard.
#pragma once

#include "air/air_table.h"
#include "text/text_buffer.h"

namespace wl {

// CSV's heading.
void appendCsvHeading(TextBuffer& out, const TableKind& kind);

void appendTextTable(TextBuffer& out, const Table& table, const TableKind& kind);
void appendMarkdownTable(TextBuffer& out, const Table& table, const TableKind& kind);
void appendCsvTable(TextBuffer& out, const Table& table, const TableKind& kind);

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
void appendJsonTable(TextBuffer& out, const JsonHead& head, const Table& table,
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
    void (*head)(TextBuffer& out, const TableSeries& series);
    void (*table)(TextBuffer& out, const TableSeries& series, const Table& table, int index);
    void (*end)(TextBuffer& out, int count);
};

} // namespace wl
