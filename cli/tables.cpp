#include "tables.h"

#include "air.h"
#include "distance.h"
#include "frequency_entry.h"
#include "length_text.h"
#include "number_text.h"

#include <cassert>
#include <cstdio>
#include <cstring>

namespace cli {

namespace {

void write(wl::TableText& out) {
    std::fwrite(out.text, 1, static_cast<std::size_t>(out.length), stdout);
    out.length = 0;
    out.text[0] = '\0';
}

// A text bound for standard output: written out whenever it fills (a room's
// listing runs to megabytes), and the rest by write().
wl::TableText output() {
    wl::TableText out;
    out.flush = write;
    return out;
}

} // namespace

TableRun tableRun(const Options& options, WorkedRows& worked) {
    TableRun run{options, {}, {}, worked};
    run.kind.unit = options.unit;
    run.kind.air = options.air;
    run.kind.sampleRate = options.sampleRate;
    // The other formats, in a room's air, carry the numbers.
    run.kind.texts = options.format == Format::text || options.format == Format::markdown;
    run.jsonHead = wl::jsonHead(run.kind);
    return run;
}

Table makeTable(TableRun& run, const wl::HarmonicTable& harmonics) {
    if (run.kind.air.model != wl::AirModel::dialog) {
        return wl::dialogTable(harmonics, run.kind); // (its lengths are the air's)
    }
    Table table;
    for (int k = 0; k < wl::kRowCount; ++k) {
        Row& row = table.rows[k];
        const std::int32_t frequency = harmonics.row(k);
        assert(frequency >= 1 && frequency <= kHighestRow);
        row.frequency = frequency;
        if (!run.worked.done[frequency]) {
            run.worked.texts[frequency] = wl::formatRowLengths(frequency, run.kind.unit);
            run.worked.done[frequency] = true;
        }
        for (int c = 0; c < wl::kLengthColumns; ++c) {
            row.cells[c] = run.worked.texts[frequency].column[c];
            row.lengths[c] = 0; // the texts are the numbers
        }
    }
    wl::fillLengths(table, run.kind);
    return table;
}

Table makeTableInAir(const TableRun& run, double frequency) {
    return wl::tableInAir(frequency, run.options.row, run.kind);
}

void printStart(const TableRun& run) {
    wl::TableText out = output();
    switch (run.options.format) {
    case Format::text:
    case Format::markdown:
        wl::appendAirLine(out, run.options.air);
        break;
    case Format::csv:
        wl::appendCsvHeading(out, run.kind);
        break;
    case Format::json:
        out.add("[\n");
        break;
    case Format::jsonl:
        break;
    }
    write(out);
}

void printTable(const TableRun& run, const Table& table, int index) {
    wl::TableText out = output();
    switch (run.options.format) {
    case Format::text:
        out.add(index > 0 ? "\n" : "");
        wl::appendTextTable(out, table, run.kind);
        break;
    case Format::markdown:
        out.add(index > 0 ? "\n" : "");
        wl::appendMarkdownTable(out, table, run.kind);
        break;
    case Format::csv:
        wl::appendCsvTable(out, table, run.kind);
        break;
    case Format::json:
    case Format::jsonl: {
        const bool oneLine = run.options.format == Format::jsonl;
        out.add(index > 0 && !oneLine ? ",\n" : "");
        wl::appendJsonTable(out, run.jsonHead, table, run.kind, oneLine);
        out.add(oneLine ? "\n" : "");
        break;
    }
    }
    write(out);
}

void printEnd(const TableRun& run, int tables) {
    if (run.options.format == Format::json) {
        std::printf("%s]\n", tables > 0 ? "\n" : "");
    }
}

// --- the delays of distances ---------------------------------------------

namespace {

// A distance's row: as given, and its delay at the options' air.
struct DistanceRow {
    wl::Distance distance;
    double milliseconds;
    long samples;
};

DistanceRow distanceRow(const Options& options, int index) {
    DistanceRow row;
    // (Taken when the options were read.)
    wl::readDistance(options.distances[index], wl::bareDistanceUnit(options.unit), row.distance);
    row.milliseconds = wl::distanceDelayMilliseconds(row.distance, options.air);
    row.samples = options.sampleRate != 0 ? wl::samplesOf(row.milliseconds, options.sampleRate) : 0;
    return row;
}

// The columns of the text and Markdown formats, each a text.
constexpr int kDistanceColumns = 3;
struct DistanceCells {
    char text[kDistanceColumns][48];
};

// The headings: the distance, its delay and the samples at the rate.
DistanceCells distanceHeadings(const Options& options) {
    DistanceCells cells{{"distance", "delay", ""}};
    wl::TextSink samples = wl::textSink(cells.text[2], sizeof cells.text[2]);
    wl::appendText(samples, "samples at ");
    wl::appendIntDigits(samples, static_cast<std::int32_t>(options.sampleRate));
    wl::appendText(samples, " Hz");
    return cells;
}

// "12 m", "34.964 msec", "1678".
DistanceCells distanceCells(const DistanceRow& row) {
    DistanceCells cells{};
    wl::TextSink distance = wl::textSink(cells.text[0], sizeof cells.text[0]);
    wl::appendText(distance, row.distance.number);
    wl::appendText(distance, " ");
    wl::appendText(distance, wl::unitOf(row.distance.unit).symbol);
    std::memcpy(cells.text[1], wl::distanceDelayText(row.milliseconds).text,
                sizeof wl::LengthText{}.text);
    wl::TextSink samples = wl::textSink(cells.text[2], sizeof cells.text[2]);
    wl::appendIntDigits(samples, static_cast<std::int32_t>(row.samples));
    return cells;
}

// A line of the text format's columns, right-aligned to their widths two
// spaces apart, or of a Markdown table.
void addCells(wl::TableText& out, const DistanceCells& cells, const int (&widths)[kDistanceColumns],
              int columns, bool markdown) {
    for (int c = 0; c < columns; ++c) {
        const int length = static_cast<int>(std::strlen(cells.text[c]));
        if (markdown) {
            out.add("| ");
        } else {
            for (int pad = (c > 0 ? 2 : 0) + widths[c] - length; pad > 0; --pad) {
                out.add(" ");
            }
        }
        out.append(cells.text[c], length);
        out.add(markdown ? " " : "");
    }
    out.add(markdown ? "|\n" : "\n");
}

void addJsonDistance(wl::TableText& out, const DistanceRow& row, const wl::Air& air,
                     long sampleRate) {
    out.add("{");
    wl::appendJsonSpeedOfSound(out, air);
    wl::appendJsonAirAndRate(out, air, sampleRate);
    out.add("\"distance\": ");
    wl::appendShortest(out, row.distance.value);
    out.add(", \"symbol\": \"");
    out.add(wl::unitOf(row.distance.unit).symbol);
    out.add("\", \"meters\": ");
    wl::appendShortest(out, row.distance.meters);
    out.add(", \"delay_ms\": ");
    wl::appendShortest(out, row.milliseconds);
    if (sampleRate != 0) {
        out.add(", \"samples\": ");
        wl::appendWhole(out, row.samples);
    }
    out.add("}");
}

} // namespace

void printDistances(const Options& options) {
    const wl::Air air = wl::distanceAir(options.air);
    const int columns = options.sampleRate != 0 ? 3 : 2;
    const DistanceCells headings = distanceHeadings(options);
    // The text format's columns are as wide as their widest text.
    int widths[kDistanceColumns] = {};
    const auto widen = [&](const DistanceCells& cells) {
        for (int c = 0; c < kDistanceColumns; ++c) {
            const int length = static_cast<int>(std::strlen(cells.text[c]));
            widths[c] = length > widths[c] ? length : widths[c];
        }
    };
    widen(headings);
    for (int i = 0; options.format == Format::text && i < options.distanceCount; ++i) {
        widen(distanceCells(distanceRow(options, i)));
    }
    const bool markdown = options.format == Format::markdown;
    wl::TableText start = output();
    switch (options.format) {
    case Format::text:
    case Format::markdown:
        wl::appendAirLine(start, air);
        addCells(start, headings, widths, columns, markdown);
        for (int c = 0; markdown && c < columns; ++c) {
            start.add(c + 1 < columns ? "| ---: " : "| ---: |\n");
        }
        break;
    case Format::csv:
        start.add("distance,unit,meters,delay (");
        start.add(wl::unitOf(wl::DisplayUnit::delay).symbol);
        start.add(")");
        start.add(columns == 3 ? ",samples" : "");
        start.add(wl::kCsvLineEnd);
        break;
    case Format::json:
        start.add("[\n");
        break;
    case Format::jsonl:
        break;
    }
    write(start);
    for (int i = 0; i < options.distanceCount; ++i) {
        const DistanceRow row = distanceRow(options, i);
        wl::TableText out = output();
        switch (options.format) {
        case Format::text:
        case Format::markdown:
            addCells(out, distanceCells(row), widths, columns, markdown);
            break;
        case Format::csv:
            wl::appendShortest(out, row.distance.value);
            out.add(",");
            out.add(wl::unitOf(row.distance.unit).symbol);
            out.add(",");
            wl::appendShortest(out, row.distance.meters);
            out.add(",");
            wl::appendShortest(out, row.milliseconds);
            if (columns == 3) {
                out.add(",");
                wl::appendWhole(out, row.samples);
            }
            out.add(wl::kCsvLineEnd);
            break;
        case Format::json:
            out.add(i > 0 ? ",\n  " : "  ");
            addJsonDistance(out, row, air, options.sampleRate);
            out.add(i + 1 == options.distanceCount ? "\n]\n" : "");
            break;
        case Format::jsonl:
            addJsonDistance(out, row, air, options.sampleRate);
            out.add("\n");
            break;
        }
        write(out);
    }
}

namespace {

wl::RoomFormat roomFormat(Format format) {
    switch (format) {
    case Format::text:
        return wl::RoomFormat::text;
    case Format::markdown:
        return wl::RoomFormat::markdown;
    case Format::csv:
        return wl::RoomFormat::csv;
    case Format::json:
        return wl::RoomFormat::json;
    case Format::jsonl:
        break;
    }
    return wl::RoomFormat::jsonLines;
}

// A count past the list's limit is counted to this many modes (a second or
// so), and beyond said as the room's asymptotic count.
constexpr long kCountedAtMost = 100000000;

// Why a room's list is refused: how many modes it would give, and the
// highest whole --up-to that gives no more than may be listed.
int tooManyModes(const Options& options, double speed) {
    const wl::Room& room = options.room.room;
    const long counted = wl::countModes(room, speed, options.upTo, kCountedAtMost);
    char count[64];
    if (counted > kCountedAtMost) {
        std::snprintf(count, sizeof count, "about %.2g",
                      wl::estimatedModeCount(room, speed, options.upTo));
    } else {
        std::snprintf(count, sizeof count, "%ld", counted);
    }
    const long low = wl::highestWholeFitting(room, speed, options.upTo, wl::kMaxListedModes);
    char fits[96];
    if (low == 0) {
        std::snprintf(fits, sizeof fits, "none from %g Hz does", wl::kMinUpToHertz);
    } else {
        std::snprintf(fits, sizeof fits, "--up-to %ld gives %ld", low,
                      wl::countModes(room, speed, static_cast<double>(low), wl::kMaxListedModes));
    }
    char message[sizeof(Shown) + sizeof count + sizeof fits + 96];
    std::snprintf(message, sizeof message,
                  "--room %s has %s modes up to %g Hz, more than the %ld it lists: %s",
                  shown(options.roomText, static_cast<int>(std::strlen(options.roomText))).text,
                  count, options.upTo, wl::kMaxListedModes, fits);
    return usageError("%s", message);
}

} // namespace

int printRoom(const Options& options, wl::RoomMode* modes, long capacity) {
    wl::RoomListing listing;
    listing.given = options.room;
    listing.upTo = options.upTo;
    listing.air = options.air;
    const double speed = wl::roomMetersPerSecond(options.air);
    if (wl::countModes(options.room.room, speed, options.upTo, capacity) > capacity) {
        return tooManyModes(options, speed);
    }
    wl::ModeBand bands[wl::kMaxModeBands];
    wl::listRoom(listing, modes, capacity, bands);
    const wl::RoomFormat format = roomFormat(options.format);
    wl::TableText out = output();
    wl::appendRoomHead(out, listing, format);
    for (long i = 0; i < listing.count && !std::ferror(stdout); ++i) {
        wl::appendRoomMode(out, listing, i, format);
    }
    wl::appendRoomBands(out, listing, format);
    write(out);
    return kExitOk;
}

} // namespace cli
