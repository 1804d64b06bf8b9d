// The tables of one fundamental written in each format, and the text buffer (table_text.h).
#include "text/table_text.h"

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

bool inAir(const TableKind& kind) {
    return kind.air.model != AirModel::dialog;
}

struct NumberText {
    char text[32];
    int length = 0;
};

NumberText whole(long value) {
    NumberText n;
    const std::to_chars_result r = std::to_chars(n.text, n.text + sizeof n.text - 1, value);
    n.length = static_cast<int>(r.ptr - n.text);
    *r.ptr = '\0';
    return n;
}

// A whole number of hertz (every frequency of the dialog's) as such.
bool writeWhole(double value, NumberText& n) {
    if (!(value >= 0 && value < 1e9) || value != static_cast<double>(static_cast<long>(value))) {
        return false;
    }
    n = whole(static_cast<long>(value));
    return true;
}

// A number as JSON and CSV carry it: the shortest text that reads back to
// the same number, laid out as printf's %g writes it at the precision of its
// digits, and at least the type's digits10 (15 for a double, 6 for a float):
// without an exponent from 10^-4 up to 10^precision.
template <typename Float> NumberText shortestOf(Float value) {
    const ShortestDecimal d = shortestDecimal(value);
    const int least = std::numeric_limits<Float>::digits10;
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
        for (int i = 0; i < whole; ++i) {
            put(i < d.count ? d.digits[i] : '0');
        }
        if (x < 0) {
            put('0');
        }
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

NumberText shortest(double value) {
    NumberText n;
    return writeWhole(value, n) ? n : shortestOf(value);
}

// The same for a single-precision number, read back in single precision.
NumberText shortestSingle(float value) {
    return shortestOf(value);
}

// A frequency as a person writes it (440, 27.5, 3.333).
NumberText written(double frequency) {
    NumberText n;
    if (writeWhole(frequency, n)) {
        return n;
    }
    const FrequencyText text = frequencyText(frequency);
    static_assert(sizeof n.text >= sizeof text.text);
    std::memcpy(n.text, text.text, sizeof text.text);
    n.length = static_cast<int>(std::strlen(n.text));
    return n;
}

// A length cell's number: in the dialog's mode its text, up to the unit's
// suffix; in a room's air the double itself.
NumberText cellNumber(const TableRow& row, int column, const TableKind& kind) {
    if (inAir(kind)) {
        return shortest(row.lengths[column]);
    }
    NumberText n;
    const char* text = row.cells[column].text;
    int length = 0;
    for (; text[length] != ' ' && text[length] != '\0' &&
           length + 1 < static_cast<int>(sizeof n.text);
         ++length) {
        n.text[length] = text[length];
    }
    n.text[length] = '\0';
    n.length = length;
    return n;
}

long samplesOf(double frequency, int divisor, const TableKind& kind) {
    const double milliseconds =
        inAir(kind) ? delayMillisecondsInAir(frequency, divisor)
                    : delayMilliseconds(static_cast<std::int32_t>(frequency), divisor);
    return wl::samplesOf(milliseconds, kind.sampleRate);
}

struct Out {
    TableText& t;

    void add(const NumberText& n) { t.append(n.text, n.length); }
    void spaces(int count) { appendSpaces(t, count); }
    // The text in a column of that width: right-aligned, or left-aligned for
    // a negative width.
    void cell(const char* s, int width) {
        const int count = static_cast<int>(std::strlen(s));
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
    int widths[5];
    bool markdown;
};
constexpr Layout kText = {{-6, 9, 17, 16, 16}, false};
constexpr Layout kTextSamples = {{-6, 9, 13, 12, 12}, false}; // a table of its own
constexpr Layout kMarkdown = {{0, 0, 0, 0, 0}, true};

void addLine(TableText& text, const Layout& layout, const char* label, const char* frequency,
             const char* const (&cells)[3], const char* const* samples) {
    Out line{text};
    const char* const columns[] = {label, frequency, cells[0], cells[1], cells[2]};
    for (int i = 0; i < 5; ++i) {
        if (layout.markdown) {
            text.append("| ", 2);
            line.cell(columns[i], 0);
            text.append(" ", 1);
        } else {
            text.append(" ", i > 0);
            line.cell(columns[i], layout.widths[i]);
        }
    }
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
        t.samples[c] = whole(row.samples[c]);
        t.cells[c] = row.cells[c].text;
        t.sampleTexts[c] = t.samples[c].text;
    }
    return t;
}

} // namespace

void TableText::append(const char* s, int count) {
    for (;;) {
        const int room = static_cast<int>(sizeof text) - 1 - length;
        const int taken = count < room ? count : room;
        std::memcpy(text + length, s, static_cast<std::size_t>(taken));
        length += taken;
        text[length] = '\0';
        if (taken == count || flush == nullptr) {
            return;
        }
        flush(*this);
        assert(length == 0);
        s += taken;
        count -= taken;
    }
}

void TableText::add(const char* s) {
    append(s, static_cast<int>(std::strlen(s)));
}

void appendSpaces(TableText& out, int count) {
    constexpr char kSpaces[] = "                ";
    constexpr int kRun = static_cast<int>(sizeof kSpaces) - 1;
    for (; count > 0; count -= kRun) {
        out.append(kSpaces, count < kRun ? count : kRun);
    }
}

void fillLengths(Table& table, const TableKind& kind) {
    for (TableRow& row : table.rows) {
        for (int c = 0; c < kLengthColumns; ++c) {
            const int divisor = kLengthDivisors[c];
            if (inAir(kind)) {
                const double speed = kind.air.metersPerSecond;
                row.lengths[c] = lengthInAir(speed, row.frequency, divisor, kind.unit);
                if (kind.texts) {
                    row.cells[c] = formatLengthInAir(speed, row.frequency, divisor, kind.unit);
                }
            }
            row.samples[c] = kind.sampleRate != 0 ? samplesOf(row.frequency, divisor, kind) : 0;
        }
    }
}

Table dialogTable(const HarmonicTable& harmonics, const TableKind& kind) {
    Table table;
    for (int k = 0; k < kRowCount; ++k) {
        TableRow& row = table.rows[k];
        row.frequency = harmonics.row(k);
        const RowLengths lengths = formatRowLengths(harmonics.row(k), kind.unit);
        for (int c = 0; c < kLengthColumns; ++c) {
            row.cells[c] = lengths.column[c];
            row.lengths[c] = 0; // the texts are the numbers
        }
    }
    fillLengths(table, kind);
    return table;
}

Table tableInAir(double frequency, int multiplier, const TableKind& kind) {
    Table table;
    const RowsInAir rows = rowsInAir(frequency, multiplier);
    for (int k = 0; k < kRowCount; ++k) {
        table.rows[k].frequency = rows.frequency[k];
    }
    fillLengths(table, kind);
    return table;
}

void appendAirLine(TableText& out, const Air& air) {
    if (air.model != AirModel::dialog) {
        out.add(airLine(air).text);
        out.add("\n\n");
    }
}

void appendTextTable(TableText& out, const Table& table, const TableKind& kind) {
    addLine(out, kText, "row", WL_HEADING_FREQUENCY, kCellNames, nullptr);
    for (int k = 0; k < kRowCount; ++k) {
        const RowTexts t = textsOf(table.rows[k]);
        addLine(out, kText, kRowLabels[k], t.frequency.text, t.cells, nullptr);
    }
    if (kind.sampleRate != 0) {
        // In 80 columns the counts are a table of their own below the lengths.
        out.add("\nsamples at ");
        Out{out}.add(whole(kind.sampleRate));
        out.add(" Hz:\n");
        addLine(out, kTextSamples, "row", WL_HEADING_FREQUENCY, kSampleHeadings, nullptr);
        for (int k = 0; k < kRowCount; ++k) {
            const RowTexts t = textsOf(table.rows[k]);
            addLine(out, kTextSamples, kRowLabels[k], t.frequency.text, t.sampleTexts, nullptr);
        }
    }
}

void appendMarkdownTable(TableText& out, const Table& table, const TableKind& kind) {
    const bool samples = kind.sampleRate != 0;
    addLine(out, kMarkdown, "row", WL_HEADING_FREQUENCY, kCellNames,
            samples ? kSampleHeadings : nullptr);
    out.add("| --- | ---: | ---: | ---: | ---: |");
    out.add(samples ? " ---: | ---: | ---: |\n" : "\n");
    for (int k = 0; k < kRowCount; ++k) {
        const RowTexts t = textsOf(table.rows[k]);
        addLine(out, kMarkdown, kRowLabels[k], t.frequency.text, t.cells,
                samples ? t.sampleTexts : nullptr);
    }
}

void appendCsvHeading(TableText& out, const TableKind& kind) {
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

void appendCsvTable(TableText& out, const Table& table, const TableKind& kind) {
    Out line{out};
    const NumberText fundamental = shortest(table.rows[0].frequency);
    for (int k = 0; k < kRowCount; ++k) {
        const TableRow& row = table.rows[k];
        line.add(fundamental);
        out.add(",");
        out.add(kRowLabels[k]);
        out.add(",");
        line.add(shortest(row.frequency));
        for (int c = 0; c < kLengthColumns; ++c) {
            out.add(",");
            line.add(cellNumber(row, c, kind));
        }
        for (int c = 0; kind.sampleRate != 0 && c < kLengthColumns; ++c) {
            out.add(",");
            line.add(whole(row.samples[c]));
        }
        out.add(kCsvLineEnd);
    }
}

void appendShortest(TableText& out, double value) {
    Out{out}.add(shortest(value));
}

void appendWhole(TableText& out, long value) {
    Out{out}.add(whole(value));
}

void appendWholeRight(TableText& out, long value, int width) {
    const NumberText n = whole(value);
    appendSpaces(out, width - n.length);
    Out{out}.add(n);
}

void appendJsonSpeedOfSound(TableText& out, const Air& air) {
    const bool dialog = air.model == AirModel::dialog;
    out.add("\"speed_of_sound\": {\"m_per_s\": ");
    appendShortest(out, dialog ? kDialogMetersPerSecond : air.metersPerSecond);
    out.add(", \"ft_per_s\": ");
    appendShortest(out, dialog ? kDialogFeetPerSecond : air.metersPerSecond / kMetersPerFoot);
    out.add("}, ");
}

void appendJsonAirAndRate(TableText& out, const Air& air, long sampleRate) {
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
    if (sampleRate != 0) {
        out.add("\"sample_rate\": ");
        appendWhole(out, sampleRate);
        out.add(", ");
    }
}

JsonHead jsonHead(const TableKind& kind) {
    const Air& air = kind.air;
    const Unit& unit = unitOf(kind.unit);
    TableText out;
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
        Out{out}.add(shortestSingle(unitOf(DisplayUnit::meters).dialogPerFoot));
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
    assert(out.length < static_cast<int>(sizeof head.text));
    std::memcpy(head.text, out.text, static_cast<std::size_t>(out.length) + 1);
    head.length = out.length;
    return head;
}

void appendJsonTable(TableText& out, const JsonHead& head, const Table& table,
                     const TableKind& kind, bool oneLine) {
    Out line{out};
    out.add(oneLine ? "" : "  ");
    out.append(head.text, head.length);
    out.add("\"fundamental\": ");
    line.add(shortest(table.rows[0].frequency));
    out.add(", \"rows\": [");
    for (int k = 0; k < kRowCount; ++k) {
        const TableRow& row = table.rows[k];
        const char multiplier[] = {static_cast<char>('1' + k), '\0'};
        out.add(k == 0 ? "" : oneLine ? ", " : ",");
        out.add(oneLine ? "" : "\n    ");
        out.add("{\"row\": \"");
        out.add(kRowLabels[k]);
        out.add("\", \"multiplier\": ");
        out.add(multiplier);
        out.add(", \"frequency\": ");
        line.add(shortest(row.frequency));
        for (int c = 0; c < kLengthColumns; ++c) {
            out.add(", \"");
            out.add(kColumnNames[c]);
            out.add("\": ");
            line.add(cellNumber(row, c, kind));
        }
        for (int c = 0; kind.sampleRate != 0 && c < kLengthColumns; ++c) {
            out.add(", \"");
            out.add(kColumnNames[c]);
            out.add("_samples\": ");
            line.add(whole(row.samples[c]));
        }
        out.add("}");
    }
    out.add(oneLine ? "]}" : "\n  ]}");
}

TableSeries tableSeries(const TableKind& kind) {
    return {kind, jsonHead(kind)};
}

namespace {

void airLineHead(TableText& out, const TableSeries& series) {
    appendAirLine(out, series.kind.air);
}
void noHead(TableText&, const TableSeries&) {}
void noEnd(TableText&, int) {}

} // namespace

const TableWriter kTablesText = {
    airLineHead,
    [](TableText& out, const TableSeries& series, const Table& table, int index) {
        out.add(index > 0 ? "\n" : "");
        appendTextTable(out, table, series.kind);
    },
    noEnd};
const TableWriter kTablesMarkdown = {
    airLineHead,
    [](TableText& out, const TableSeries& series, const Table& table, int index) {
        out.add(index > 0 ? "\n" : "");
        appendMarkdownTable(out, table, series.kind);
    },
    noEnd};
const TableWriter kTablesCsv = {
    [](TableText& out, const TableSeries& series) { appendCsvHeading(out, series.kind); },
    [](TableText& out, const TableSeries& series, const Table& table, int) {
        appendCsvTable(out, table, series.kind);
    },
    noEnd};
// An array of the tables, one object a table over several lines.
const TableWriter kTablesJson = {
    [](TableText& out, const TableSeries&) { out.add("[\n"); },
    [](TableText& out, const TableSeries& series, const Table& table, int index) {
        out.add(index > 0 ? ",\n" : "");
        appendJsonTable(out, series.jsonHead, table, series.kind, false);
    },
    [](TableText& out, int count) { out.add(count > 0 ? "\n]\n" : "]\n"); }};
// A table a line.
const TableWriter kTablesJsonLines = {
    noHead,
    [](TableText& out, const TableSeries& series, const Table& table, int) {
        appendJsonTable(out, series.jsonHead, table, series.kind, true);
        out.add("\n");
    },
    noEnd};

} // namespace wl
