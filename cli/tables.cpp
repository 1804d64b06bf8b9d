#include "tables.h"

#include "air.h"
#include "frequency_entry.h"
#include "length_text.h"

#include <cassert>
#include <cstdio>
#include <cstring>

namespace cli {

namespace {

bool inAir(const Options& options) {
    return options.air.model != wl::AirModel::dialog;
}

void write(const wl::TableText& out) {
    std::fwrite(out.text, 1, static_cast<std::size_t>(out.length), stdout);
}

} // namespace

wl::TableKind tableKind(const Options& options) {
    wl::TableKind kind;
    kind.unit = options.unit;
    kind.air = options.air;
    kind.sampleRate = options.sampleRate;
    // The other formats, in a room's air, carry the numbers.
    kind.texts = options.format == Format::text || options.format == Format::markdown;
    return kind;
}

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
    wl::fillLengths(table, tableKind(options));
    return table;
}

Table makeTableInAir(double frequency, const Options& options) {
    return wl::tableInAir(frequency, options.row, tableKind(options));
}

void printStart(const Options& options) {
    wl::TableText out;
    switch (options.format) {
    case Format::text:
    case Format::markdown:
        wl::appendAirLine(out, options.air);
        break;
    case Format::csv:
        wl::appendCsvHeading(out, tableKind(options));
        break;
    case Format::json:
        out.add("[\n");
        break;
    case Format::jsonl:
        break;
    }
    write(out);
}

void printTable(const Table& table, const Options& options, int index) {
    const wl::TableKind kind = tableKind(options);
    wl::TableText out;
    switch (options.format) {
    case Format::text:
        out.add(index > 0 ? "\n" : "");
        wl::appendTextTable(out, table, kind);
        break;
    case Format::markdown:
        out.add(index > 0 ? "\n" : "");
        wl::appendMarkdownTable(out, table, kind);
        break;
    case Format::csv:
        wl::appendCsvTable(out, table, kind);
        break;
    case Format::json:
    case Format::jsonl: {
        static const wl::JsonHead head = wl::jsonHead(kind);
        const bool oneLine = options.format == Format::jsonl;
        out.add(index > 0 && !oneLine ? ",\n" : "");
        wl::appendJsonTable(out, head, table, kind, oneLine);
        out.add(oneLine ? "\n" : "");
        break;
    }
    }
    write(out);
}

void printEnd(const Options& options, int tables) {
    if (options.format == Format::json) {
        std::printf("%s]\n", tables > 0 ? "\n" : "");
    }
}

} // namespace cli
