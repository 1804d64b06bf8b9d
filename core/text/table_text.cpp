// The tables of one fundamental written in each format (table_text.h).
#include "text/table_text.h"

#include "text/format.h"

#include "dialog/dialog_texts.h"
#include "numbers/to_chars_text.h"

#include <cassert>
#include <charconv>
#include <cstring>
#include <limits>

namespace wl {

namespace {

// The dialog's headings.
constexpr const char* kCellNames[] = {WL_HEADING_FULL, WL_HEADING_HALF, WL_HEADING_QUARTER};
// The columns of the machine-readable formats.
constexpr const char* kColumnNames[] = {"full", "half", "quarter"};

// A frequency as a person writes it (440, 27.5, 3.333).
NumberText written(double frequency) {
    // Whole frequencies and fractional ones take different routes, since frequencyText is only
    // needed where there are decimals to settle.
    NumberText n;
    // A whole number from 0 to below 1e9 is written as plain digits, so 440.0 gives "440".
    // Everything else goes on to frequencyText.
    if (wholeTextOf(frequency, n)) {
        return n;
    }
    const FrequencyText text = frequencyText(frequency);
    // The copy below takes the whole source array, whatever the length of its text, so n.text must
    // be at least that large.
    static_assert(sizeof n.text >= sizeof text.text);
    std::memcpy(n.text, text.text, sizeof text.text);
    n.length = static_cast<int>(std::strlen(n.text));
    return n;
}

// A length cell's number: in the dialog's mode its text, up to the unit's
// suffix; in a room's air the double itself.
NumberText cellNumber(const TableRow& row, int column, const TableKind& kind) {
    // The machine-readable formats take their cells from here. Outside the dialog's mode the value
    // keeps every digit needed to read back the same double, not the rounding of the printed cell.
    if (inAir(kind)) {
        return shortestText(row.lengths[column]);
    }
    NumberText n;
    const char* text = row.cells[column].text;
    int length = 0;
    // The scan ends at the first space: a cell "1.25 ft" gives "1.25" and length 4. The bound on
    // length + 1 keeps a byte free for the terminator.
    for (; text[length] != ' ' && text[length] != '\0' &&
           length + 1 < static_cast<int>(sizeof n.text);
         ++length) {
        n.text[length] = text[length];
    }
    n.text[length] = '\0';
    n.length = length;
    return n;
}

// Holds only a reference, so it can be made on the spot around a buffer (Out{out}) and must not
// outlive it.
struct Out {
    TextBuffer& t;

    void add(const NumberText& n) { t.append(n.text, n.length); }
    void spaces(int count) { appendSpaces(t, count); }
    // The text in a column of that width: right-aligned, or left-aligned for
    // a negative width.
    void cell(const char* s, int width) {
        const int count = static_cast<int>(std::strlen(s));
        // The pad is negative when the text is wider than its column. appendSpaces then writes
        // nothing and the text is kept whole, pushing the rest of the line to the right. "440" in
        // width 9 gets six spaces before it, "row" in width -6 three after it. Width 0 takes
        // neither branch, which is how Markdown's cells go unpadded.
        const int pad = (width < 0 ? -width : width) - count;
        if (width > 0) {
            spaces(pad);
        }
        t.append(s, count);
        if (width < 0) {
            spaces(pad);
        }
    }
};

// The columns' widths (negative: left-aligned), label, frequency and three
// cells; Markdown's are bars apart, with the sample counts after them.
struct Layout {
    // Counted in bytes, as cell measures its text with strlen; a heading or cell with multi-byte
    // characters would be padded too little.
    int widths[5];
    bool markdown;
};
// The widths and the four spaces between them make 68 columns, as long as no text overruns its
// own.
constexpr Layout kText = {{-6, 9, 17, 16, 16}, false};
constexpr Layout kTextSamples = {{-6, 9, 13, 12, 12}, false}; // a table of its own
constexpr Layout kMarkdown = {{0, 0, 0, 0, 0}, true};

// Headings and rows both pass through here with the same layout, which keeps them aligned. Null
// samples leave the sample cells out. The array reference accepts exactly three cells, so a change
// to kLengthColumns stops the callers from compiling.
void addLine(TextBuffer& text, const Layout& layout, const char* label, const char* frequency,
             const char* const (&cells)[3], const char* const* samples) {
    Out line{text};
    const char* const columns[] = {label, frequency, cells[0], cells[1], cells[2]};
    for (int i = 0; i < 5; ++i) {
        if (layout.markdown) {
            text.append("| ", 2);
            line.cell(columns[i], 0);
            text.append(" ", 1);
        } else {
            // The comparison serves as the count: 0 before the first column, 1 before the others.
            text.append(" ", i > 0);
            line.cell(columns[i], layout.widths[i]);
        }
    }
    // These cells are set apart by bars in either layout, so samples are passed with the Markdown
    // layout alone; plain text puts its counts in the cells of a second table.
    for (int i = 0; samples != nullptr && i < 3; ++i) {
        text.append("| ", 2);
        line.cell(samples[i], 0);
        text.append(" ", 1);
    }
    if (layout.markdown) {
        text.append("|", 1);
    }
    text.append("\n", 1);
}

struct RowTexts {
    NumberText frequency;
    NumberText samples[kLengthColumns];
    const char* cells[kLengthColumns];
    const char* sampleTexts[kLengthColumns];
};

RowTexts textsOf(const TableRow& row) {
    RowTexts t;
    t.frequency = written(row.frequency);
    for (int c = 0; c < kLengthColumns; ++c) {
        t.samples[c] = wholeText(row.samples[c]);
        // Borrowed from the row, not copied: the table must stay alive and unchanged while these
        // texts are in use.
        t.cells[c] = row.cells[c].text;
        t.sampleTexts[c] = t.samples[c].text;
    }
    return t;
}

} // namespace

void appendTextTable(TextBuffer& out, const Table& table, const TableKind& kind) {
    addLine(out, kText, "row", WL_HEADING_FREQUENCY, kCellNames, nullptr);
    for (int k = 0; k < kRowCount; ++k) {
        const RowTexts t = textsOf(table.rows[k]);
        addLine(out, kText, kRowLabels[k], t.frequency.text, t.cells, nullptr);
    }
    // A sample rate of 0 means that no sample counts are wanted; every format tests it in the same
    // way.
    if (kind.sampleRate != 0) {
        // In 80 columns the counts are a table of their own below the lengths.
        out.add("\nsamples at ");
        Out{out}.add(wholeText(kind.sampleRate));
        out.add(" Hz:\n");
        addLine(out, kTextSamples, "row", WL_HEADING_FREQUENCY, kSampleHeadings, nullptr);
        // Labels and frequencies are repeated so that the second table can be read by itself, with
        // the counts standing where the lengths stood.
        for (int k = 0; k < kRowCount; ++k) {
            const RowTexts t = textsOf(table.rows[k]);
            addLine(out, kTextSamples, kRowLabels[k], t.frequency.text, t.sampleTexts, nullptr);
        }
    }
}

void appendMarkdownTable(TextBuffer& out, const Table& table, const TableKind& kind) {
    const bool samples = kind.sampleRate != 0;
    addLine(out, kMarkdown, "row", WL_HEADING_FREQUENCY, kCellNames,
            samples ? kSampleHeadings : nullptr);
    // Markdown needs as many cells here as in the heading: five, or eight with samples. The first
    // string ends in a bar, so the second goes straight on from it. The colons align the numbers
    // to the right.
    out.add("| --- | ---: | ---: | ---: | ---: |");
    out.add(samples ? " ---: | ---: | ---: |\n" : "\n");
    for (int k = 0; k < kRowCount; ++k) {
        const RowTexts t = textsOf(table.rows[k]);
        addLine(out, kMarkdown, kRowLabels[k], t.frequency.text, t.cells,
                samples ? t.sampleTexts : nullptr);
    }
}

// The order of columns here must match what appendCsvTable writes: three leading fields, three
// lengths, then three counts if there is a sample rate. A unit with symbol "ms" that is a delay
// gives "full delay (ms)".
void appendCsvHeading(TextBuffer& out, const TableKind& kind) {
    out.add("fundamental,row,frequency");
    for (const char* column : kColumnNames) {
        out.add(",");
        out.add(column);
        out.add(unitOf(kind.unit).isDelay ? " delay (" : " (");
        out.add(unitOf(kind.unit).symbol);
        out.add(")");
    }
    for (int c = 0; kind.sampleRate != 0 && c < kLengthColumns; ++c) {
        out.add(",");
        out.add(kColumnNames[c]);
        out.add(" samples");
    }
    out.add(kCsvLineEnd); // no field needs quotes
}

void appendCsvTable(TextBuffer& out, const Table& table, const TableKind& kind) {
    Out line{out};
    // The first row has multiplier 1, so its frequency is the fundamental. It is repeated on every
    // line, which lets the rows of many tables follow under one heading.
    const NumberText fundamental = shortestText(table.rows[0].frequency);
    for (int k = 0; k < kRowCount; ++k) {
        const TableRow& row = table.rows[k];
        line.add(fundamental);
        out.add(",");
        out.add(kRowLabels[k]);
        out.add(",");
        line.add(shortestText(row.frequency));
        for (int c = 0; c < kLengthColumns; ++c) {
            out.add(",");
            line.add(cellNumber(row, c, kind));
        }
        for (int c = 0; kind.sampleRate != 0 && c < kLengthColumns; ++c) {
            out.add(",");
            line.add(wholeText(row.samples[c]));
        }
        out.add(kCsvLineEnd);
    }
}

// Builds an unfinished object: it opens the brace, and every part ends in a comma and a space, so
// that appendJsonTable can go straight on with its own members. A part added here has to end the
// same way.
JsonHead jsonHead(const TableKind& kind) {
    const Air& air = kind.air;
    const Unit& unit = unitOf(kind.unit);
    TextBuffer out;
    out.add("{\"unit\": \"");
    out.add(unit.name);
    out.add("\", \"symbol\": \"");
    out.add(unit.symbol);
    out.add("\", ");
    appendJsonSpeedOfSound(out, air);
    if (air.model == AirModel::dialog) {
        out.add("\"lengths\": {\"model\": \"dialog\", \"ft_per_s\": ");
        appendShortest(out, kDialogFeetPerSecond);
        out.add(", \"m_per_ft\": ");
        // Written in single precision because the factor is a float: widened to double, a float
        // 0.1 would print as 0.10000000149011612.
        Out{out}.add(shortestSingleText(unitOf(DisplayUnit::meters).dialogPerFoot));
        out.add(", \"precision\": \"single\"}, ");
    } else {
        out.add("\"lengths\": {\"model\": \"si\", \"m_per_s\": ");
        appendShortest(out, air.metersPerSecond);
        out.add(", \"m_per_ft\": ");
        appendShortest(out, kMetersPerFoot);
        out.add(", \"precision\": \"double\"}, ");
    }
    appendJsonAirAndRate(out, air, kind.sampleRate);
    JsonHead head;
    // Strictly less, because the copy below takes one byte more than the length, the terminator.
    assert(out.length < static_cast<int>(sizeof head.text));
    std::memcpy(head.text, out.text, static_cast<std::size_t>(out.length) + 1);
    head.length = out.length;
    return head;
}

void appendJsonTable(TextBuffer& out, const JsonHead& head, const Table& table,
                     const TableKind& kind, bool oneLine) {
    Out line{out};
    out.add(oneLine ? "" : "  ");
    // The head states the unit and the sample rate while the cells below follow `kind`, so the
    // head must have been made from the same kind.
    out.append(head.text, head.length);
    out.add("\"fundamental\": ");
    line.add(shortestText(table.rows[0].frequency));
    out.add(", \"rows\": [");
    for (int k = 0; k < kRowCount; ++k) {
        const TableRow& row = table.rows[k];
        // A single digit, '1' for the first row, which holds for up to nine rows.
        const char multiplier[] = {static_cast<char>('1' + k), '\0'};
        // The separator goes before each row but the first. Over several lines the comma stands
        // bare, since the next text starts with a line break.
        out.add(k == 0 ? "" : oneLine ? ", " : ",");
        out.add(oneLine ? "" : "\n    ");
        out.add("{\"row\": \"");
        out.add(kRowLabels[k]);
        out.add("\", \"multiplier\": ");
        out.add(multiplier);
        out.add(", \"frequency\": ");
        line.add(shortestText(row.frequency));
        for (int c = 0; c < kLengthColumns; ++c) {
            out.add(", \"");
            out.add(kColumnNames[c]);
            out.add("\": ");
            // The number goes in without quotes, which is why cellNumber drops the unit's suffix.
            line.add(cellNumber(row, c, kind));
        }
        for (int c = 0; kind.sampleRate != 0 && c < kLengthColumns; ++c) {
            out.add(", \"");
            out.add(kColumnNames[c]);
            out.add("_samples\": ");
            line.add(wholeText(row.samples[c]));
        }
        out.add("}");
    }
    // No line break follows the object: the writers below add what their format needs after it.
    out.add(oneLine ? "]}" : "\n  ]}");
}

TableSeries tableSeries(const TableKind& kind) {
    // Making both from one kind keeps the head and the cells in agreement, and the head is built
    // once for a whole run.
    return {kind, jsonHead(kind)};
}

namespace {

void airLineHead(TextBuffer& out, const TableSeries& series) {
    appendAirLine(out, series.kind.air);
}
void noHead(TextBuffer&, const TableSeries&) {}
void noEnd(TextBuffer&, int) {}

// Text's and Markdown's tables: a blank line between one and the next.
template <void (*append)(TextBuffer&, const Table&, const TableKind&)>
void apart(TextBuffer& out, const TableSeries& series, const Table& table, int index) {
    // A table already ends its last line, so one more line break makes the blank line.
    out.add(index > 0 ? "\n" : "");
    append(out, table, series.kind);
}

} // namespace

const TableWriter kTablesText = {airLineHead, apart<appendTextTable>, noEnd};
const TableWriter kTablesMarkdown = {airLineHead, apart<appendMarkdownTable>, noEnd};
// The heading is written once for the run; the tables need no separator, so their index goes
// unused.
const TableWriter kTablesCsv = {
    [](TextBuffer& out, const TableSeries& series) { appendCsvHeading(out, series.kind); },
    [](TextBuffer& out, const TableSeries& series, const Table& table, int) {
        appendCsvTable(out, table, series.kind);
    },
    noEnd};
// An array of the tables, one object a table over several lines.
const TableWriter kTablesJson = {
    [](TextBuffer& out, const TableSeries&) { out.add("[\n"); },
    [](TextBuffer& out, const TableSeries& series, const Table& table, int index) {
        // The comma comes before each table after the first, as a table is not told whether it is
        // the last. With no tables the head and the end alone make "[", a line break and "]",
        // still a valid array.
        out.add(index > 0 ? ",\n" : "");
        appendJsonTable(out, series.jsonHead, table, series.kind, false);
    },
    [](TextBuffer& out, int count) { out.add(count > 0 ? "\n]\n" : "]\n"); }};
// A table a line.
const TableWriter kTablesJsonLines = {
    noHead,
    [](TextBuffer& out, const TableSeries& series, const Table& table, int) {
        appendJsonTable(out, series.jsonHead, table, series.kind, true);
        out.add("\n");
    },
    noEnd};

} // namespace wl
