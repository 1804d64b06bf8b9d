#include "tables.h"

#include "air.h"
#include "frequency_entry.h"
#include "length_text.h"
#include "to_chars_text.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace cli {

namespace {

// The dialog's headings (resource.h names them for the template too).
constexpr const char* kCellNames[] = {WL_HEADING_FULL, WL_HEADING_HALF, WL_HEADING_QUARTER};
// The columns of the machine-readable formats.
constexpr const char* kColumnNames[] = {"full", "half", "quarter"};

bool isDelay(const Options& options) {
    return wl::unitOf(options.unit).isDelay;
}

bool inAir(const Options& options) {
    return options.air.model != wl::AirModel::dialog;
}

// Whether the format shows the length texts; the others, in a room's air,
// carry the numbers.
bool showsTexts(const Options& options) {
    return options.format == Format::text || options.format == Format::markdown;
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
    const wl::ShortestDecimal d = wl::shortestDecimal(value);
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
    const wl::FrequencyText text = wl::frequencyText(frequency);
    static_assert(sizeof n.text >= sizeof text.text);
    std::memcpy(n.text, text.text, sizeof text.text);
    n.length = static_cast<int>(std::strlen(n.text));
    return n;
}

// A length cell's number: in the dialog's mode its text, up to the unit's
// suffix; in a room's air the double itself.
struct CellNumber {
    NumberText number;
};
CellNumber cellNumber(const Row& row, int column, const Options& options) {
    CellNumber cell;
    if (inAir(options)) {
        cell.number = shortest(row.lengths[column]);
    } else {
        const char* text = row.cells[column].text;
        int length = 0;
        for (; text[length] != ' ' && text[length] != '\0' &&
               length + 1 < static_cast<int>(sizeof cell.number.text);
             ++length) {
            cell.number.text[length] = text[length];
        }
        cell.number.text[length] = '\0';
        cell.number.length = length;
    }
    return cell;
}

long samplesOf(double frequency, int divisor, const Options& options) {
    const double milliseconds =
        inAir(options) ? wl::delayMillisecondsInAir(frequency, divisor)
                       : wl::delayMilliseconds(static_cast<std::int32_t>(frequency), divisor);
    return wl::samplesOf(milliseconds, options.sampleRate);
}

// The air the lengths were worked in, for the text formats' first line.
void printAirLine(const wl::Air& air) {
    if (air.model != wl::AirModel::dialog) {
        std::printf("%s\n\n", wl::airLine(air).text);
    }
}

// --- text and Markdown: the dialog's texts --------------------------------

// A table's text, put together here rather than by printf's formats and
// written at once: the tool writes millions of tables.
struct TableText {
    char text[4096]; // a JSON table with samples, in the longest air, takes about 2600
    int length = 0;

    void append(const char* s, int count) {
        const int room = static_cast<int>(sizeof text) - 1 - length;
        count = count < room ? count : room;
        std::memcpy(text + length, s, static_cast<std::size_t>(count));
        length += count;
    }
    void spaces(int count) {
        for (; count > 0 && length < static_cast<int>(sizeof text) - 1; --count) {
            text[length++] = ' ';
        }
    }
    // The text in a column of that width: right-aligned, or left-aligned for
    // a negative width.
    void cell(const char* s, int width) {
        const int count = static_cast<int>(std::strlen(s));
        const int pad = (width < 0 ? -width : width) - count;
        if (width > 0) {
            spaces(pad);
        }
        append(s, count);
        if (width < 0) {
            spaces(pad);
        }
    }
    void add(const char* s) { append(s, static_cast<int>(std::strlen(s))); }
    void add(const NumberText& n) { append(n.text, n.length); }
    void write() const { std::fwrite(text, 1, static_cast<std::size_t>(length), stdout); }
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

void addLine(TableText& line, const Layout& layout, const char* label, const char* frequency,
             const char* const (&cells)[3], const char* const* samples) {
    const char* const columns[] = {label, frequency, cells[0], cells[1], cells[2]};
    for (int i = 0; i < 5; ++i) {
        if (layout.markdown) {
            line.append("| ", 2);
            line.cell(columns[i], 0);
            line.append(" ", 1);
        } else {
            line.append(" ", i > 0);
            line.cell(columns[i], layout.widths[i]);
        }
    }
    for (int i = 0; samples != nullptr && i < 3; ++i) {
        line.append("| ", 2);
        line.cell(samples[i], 0);
        line.append(" ", 1);
    }
    if (layout.markdown) {
        line.append("|", 1);
    }
    line.append("\n", 1);
}

struct RowTexts {
    NumberText frequency;
    NumberText samples[wl::kLengthColumns];
    const char* cells[wl::kLengthColumns];
    const char* sampleTexts[wl::kLengthColumns];
};

RowTexts textsOf(const Row& row) {
    RowTexts t;
    t.frequency = written(row.frequency);
    for (int c = 0; c < wl::kLengthColumns; ++c) {
        t.samples[c] = whole(row.samples[c]);
        t.cells[c] = row.cells[c].text;
        t.sampleTexts[c] = t.samples[c].text;
    }
    return t;
}

void printText(const Table& table, const Options& options) {
    TableText out;
    addLine(out, kText, "row", WL_HEADING_FREQUENCY, kCellNames, nullptr);
    for (int k = 0; k < wl::kRowCount; ++k) {
        const RowTexts t = textsOf(table.rows[k]);
        addLine(out, kText, wl::kRowLabels[k], t.frequency.text, t.cells, nullptr);
    }
    if (options.sampleRate != 0) {
        // In 80 columns the counts are a table of their own below the lengths.
        out.add("\nsamples at ");
        out.add(whole(options.sampleRate));
        out.add(" Hz:\n");
        addLine(out, kTextSamples, "row", WL_HEADING_FREQUENCY, wl::kSampleHeadings, nullptr);
        for (int k = 0; k < wl::kRowCount; ++k) {
            const RowTexts t = textsOf(table.rows[k]);
            addLine(out, kTextSamples, wl::kRowLabels[k], t.frequency.text, t.sampleTexts, nullptr);
        }
    }
    out.write();
}

void printMarkdown(const Table& table, const Options& options) {
    const bool samples = options.sampleRate != 0;
    TableText out;
    addLine(out, kMarkdown, "row", WL_HEADING_FREQUENCY, kCellNames,
            samples ? wl::kSampleHeadings : nullptr);
    out.add("| --- | ---: | ---: | ---: | ---: |");
    out.add(samples ? " ---: | ---: | ---: |\n" : "\n");
    for (int k = 0; k < wl::kRowCount; ++k) {
        const RowTexts t = textsOf(table.rows[k]);
        addLine(out, kMarkdown, wl::kRowLabels[k], t.frequency.text, t.cells,
                samples ? t.sampleTexts : nullptr);
    }
    out.write();
}

// --- CSV and JSON: numbers ------------------------------------------------

void printCsvHeading(const Options& options) {
    std::printf("fundamental,row,frequency");
    for (const char* column : kColumnNames) {
        std::printf(",%s%s (%s)", column, isDelay(options) ? " delay" : "",
                    wl::unitOf(options.unit).symbol);
    }
    for (int c = 0; options.sampleRate != 0 && c < wl::kLengthColumns; ++c) {
        std::printf(",%s samples", kColumnNames[c]);
    }
    std::printf("\r\n"); // RFC 4180; no field needs quotes
}

void printCsv(const Table& table, const Options& options) {
    const NumberText fundamental = shortest(table.rows[0].frequency);
    TableText line;
    for (int k = 0; k < wl::kRowCount; ++k) {
        const Row& row = table.rows[k];
        line.add(fundamental);
        line.add(",");
        line.add(wl::kRowLabels[k]);
        line.add(",");
        line.add(shortest(row.frequency));
        for (int c = 0; c < wl::kLengthColumns; ++c) {
            line.add(",");
            line.add(cellNumber(row, c, options).number);
        }
        for (int c = 0; options.sampleRate != 0 && c < wl::kLengthColumns; ++c) {
            line.add(",");
            line.add(whole(row.samples[c]));
        }
        line.add("\r\n");
    }
    line.write();
}

// What each table's JSON object begins with, the same for every table of
// a run: the unit, the speed of sound stated and how the lengths are made
// (the dialog's 1130 ft/s with 0.31 m to the foot in single precision, or
// the air's speed with the international foot in double precision), the
// air, the sample rate.
struct JsonHead {
    char text[768];
    int length;
};
JsonHead jsonHead(const Options& options) {
    JsonHead head;
    const wl::Air& air = options.air;
    const wl::Unit& unit = wl::unitOf(options.unit);
    int at = std::snprintf(head.text, sizeof head.text, "{\"unit\": \"%s\", \"symbol\": \"%s\", ",
                           unit.name, unit.symbol);
    const auto add = [&](const char* format, const char* a, const char* b = "",
                         const char* c = "") {
        at += std::snprintf(head.text + at, sizeof head.text - static_cast<std::size_t>(at), format,
                            a, b, c);
    };
    if (air.model == wl::AirModel::dialog) {
        const double feetPerSecond = wl::kDialogFeetPerSecond;
        const float dialogFoot = wl::unitOf(wl::DisplayUnit::meters).dialogPerFoot;
        add("\"speed_of_sound\": {\"m_per_s\": %s, \"ft_per_s\": %s}, ",
            shortest(wl::kDialogMetersPerSecond).text, shortest(feetPerSecond).text);
        add("\"lengths\": {\"model\": \"dialog\", \"ft_per_s\": %s, \"m_per_ft\": %s,"
            " \"precision\": \"single\"}, ",
            shortest(feetPerSecond).text, shortestSingle(dialogFoot).text);
    } else {
        add("\"speed_of_sound\": {\"m_per_s\": %s, \"ft_per_s\": %s}, ",
            shortest(air.metersPerSecond).text,
            shortest(air.metersPerSecond / wl::kMetersPerFoot).text);
        add("\"lengths\": {\"model\": \"si\", \"m_per_s\": %s, \"m_per_ft\": %s,"
            " \"precision\": \"double\"}, ",
            shortest(air.metersPerSecond).text, shortest(wl::kMetersPerFoot).text);
    }
    if (air.model == wl::AirModel::dry || air.model == wl::AirModel::humid) {
        const wl::Temperature& temperature = air.temperature;
        add("\"air\": {\"celsius\": %s", shortest(temperature.celsius).text);
        if (temperature.inFahrenheit) { // as given
            add(", \"fahrenheit\": %s", shortest(temperature.fahrenheit).text);
        }
        if (air.model == wl::AirModel::humid) {
            add(", \"humidity_percent\": %s, \"kilopascals\": %s",
                shortest(air.humidityPercent).text, shortest(air.kilopascals).text);
        }
        add("}, ", "");
    }
    if (options.sampleRate != 0) {
        add("\"sample_rate\": %s, ", whole(options.sampleRate).text);
    }
    head.length = static_cast<int>(std::strlen(head.text));
    return head;
}

// One table as a JSON object: over several lines inside the JSON array, or
// on one line for JSON Lines.
void printJson(const Table& table, const Options& options, bool oneLine) {
    static const JsonHead head = jsonHead(options);
    TableText line;
    line.add(oneLine ? "" : "  ");
    line.append(head.text, head.length);
    line.add("\"fundamental\": ");
    line.add(shortest(table.rows[0].frequency));
    line.add(", \"rows\": [");
    for (int k = 0; k < wl::kRowCount; ++k) {
        const Row& row = table.rows[k];
        const char multiplier[] = {static_cast<char>('1' + k), '\0'};
        line.add(k == 0 ? "" : oneLine ? ", " : ",");
        line.add(oneLine ? "" : "\n    ");
        line.add("{\"row\": \"");
        line.add(wl::kRowLabels[k]);
        line.add("\", \"multiplier\": ");
        line.add(multiplier);
        line.add(", \"frequency\": ");
        line.add(shortest(row.frequency));
        for (int c = 0; c < wl::kLengthColumns; ++c) {
            line.add(", \"");
            line.add(kColumnNames[c]);
            line.add("\": ");
            line.add(cellNumber(row, c, options).number);
        }
        for (int c = 0; options.sampleRate != 0 && c < wl::kLengthColumns; ++c) {
            line.add(", \"");
            line.add(kColumnNames[c]);
            line.add("_samples\": ");
            line.add(whole(row.samples[c]));
        }
        line.add("}");
    }
    line.add(oneLine ? "]}" : "\n  ]}");
    line.write();
}

// The lengths (and the delays' samples) of each row's frequency, in the
// options' air.
void fillLengths(Table& table, const Options& options) {
    for (Row& row : table.rows) {
        for (int c = 0; c < wl::kLengthColumns; ++c) {
            const int divisor = wl::kLengthDivisors[c];
            if (inAir(options)) {
                const double speed = options.air.metersPerSecond;
                row.lengths[c] = wl::lengthInAir(speed, row.frequency, divisor, options.unit);
                if (showsTexts(options)) {
                    row.cells[c] =
                        wl::formatLengthInAir(speed, row.frequency, divisor, options.unit);
                }
            }
            row.samples[c] =
                options.sampleRate != 0 ? samplesOf(row.frequency, divisor, options) : 0;
        }
    }
}

} // namespace

Table makeTable(const wl::HarmonicTable& harmonics, const Options& options) {
    // The dialog's rows are whole hertz up to its highest harmonic: each
    // row's texts are worked once in the unit (a run's one).
    constexpr int kHighest = wl::kMaxFundamental * wl::kRowCount;
    static wl::RowLengths worked[kHighest + 1];
    static bool done[kHighest + 1];
    static wl::DisplayUnit workedIn = options.unit;
    if (options.unit != workedIn) {
        std::memset(done, 0, sizeof done);
        workedIn = options.unit;
    }
    Table table;
    for (int k = 0; k < wl::kRowCount; ++k) {
        Row& row = table.rows[k];
        const std::int32_t frequency = harmonics.row(k);
        row.frequency = frequency;
        if (!inAir(options)) {
            assert(frequency >= 1 && frequency <= kHighest);
            if (!done[frequency]) {
                worked[frequency] = wl::formatRowLengths(frequency, options.unit);
                done[frequency] = true;
            }
            for (int c = 0; c < wl::kLengthColumns; ++c) {
                row.cells[c] = worked[frequency].column[c];
                row.lengths[c] = 0; // the texts are the numbers
            }
        }
    }
    fillLengths(table, options);
    return table;
}

Table makeTableInAir(double frequency, const Options& options) {
    Table table;
    const wl::RowsInAir rows = wl::rowsInAir(frequency, options.row);
    for (int k = 0; k < wl::kRowCount; ++k) {
        table.rows[k].frequency = rows.frequency[k];
    }
    fillLengths(table, options);
    return table;
}

void printStart(const Options& options) {
    switch (options.format) {
    case Format::text:
    case Format::markdown:
        printAirLine(options.air);
        break;
    case Format::csv:
        printCsvHeading(options);
        break;
    case Format::json:
        std::printf("[\n");
        break;
    case Format::jsonl:
        break;
    }
}

void printTable(const Table& table, const Options& options, int index) {
    switch (options.format) {
    case Format::text:
        std::fputs(index > 0 ? "\n" : "", stdout);
        printText(table, options);
        break;
    case Format::markdown:
        std::fputs(index > 0 ? "\n" : "", stdout);
        printMarkdown(table, options);
        break;
    case Format::csv:
        printCsv(table, options);
        break;
    case Format::json:
        std::fputs(index > 0 ? ",\n" : "", stdout);
        printJson(table, options, false);
        break;
    case Format::jsonl:
        printJson(table, options, true);
        std::fputc('\n', stdout);
        break;
    }
}

void printEnd(const Options& options, int tables) {
    if (options.format == Format::json) {
        std::printf("%s]\n", tables > 0 ? "\n" : "");
    }
}

} // namespace cli
