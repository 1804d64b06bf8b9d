// What wavelength-table prints, through its format's writers (tables.h).
#include "tables.h"

#include "air/air.h"
#include "air/distance.h"
#include "dialog/frequency_entry.h"
#include "dialog/length_text.h"
#include "numbers/number_text.h"
#include "text/distance_text.h"

#include <cassert>
#include <cstdio>
#include <cstring>

namespace cli {

namespace {

void write(wl::TextBuffer& out) {
    std::fwrite(out.text, 1, static_cast<std::size_t>(out.length), stdout);
    out.length = 0;
    out.text[0] = '\0';
}

// A text bound for standard output: written out whenever it fills (a room's
// listing runs to megabytes), and the rest by write().
wl::TextBuffer output() {
    wl::TextBuffer out;
    out.flush = write;
    return out;
}

} // namespace

TableRun tableRun(const Options& options, WorkedRows& worked) {
    wl::TableKind kind;
    kind.unit = options.unit;
    kind.air = options.air;
    kind.sampleRate = options.sampleRate;
    // The other formats, in a room's air, carry the numbers.
    kind.texts = wl::formatOf(options.format).texts;
    return {options, wl::tableSeries(kind), worked};
}

Table makeTable(TableRun& run, const wl::HarmonicTable& harmonics) {
    if (run.series.kind.air.model != wl::AirModel::dialog) {
        return wl::dialogTable(harmonics, run.series.kind); // (its lengths are the air's)
    }
    Table table;
    for (int k = 0; k < wl::kRowCount; ++k) {
        Row& row = table.rows[k];
        const std::int32_t frequency = harmonics.row(k);
        assert(frequency >= 1 && frequency <= kHighestRow);
        row.frequency = frequency;
        if (!run.worked.done[frequency]) {
            run.worked.texts[frequency] = wl::formatRowLengths(frequency, run.series.kind.unit);
            run.worked.done[frequency] = true;
        }
        for (int c = 0; c < wl::kLengthColumns; ++c) {
            row.cells[c] = run.worked.texts[frequency].column[c];
            row.lengths[c] = 0; // the texts are the numbers
        }
    }
    wl::fillLengths(table, run.series.kind);
    return table;
}

Table makeTableInAir(const TableRun& run, double frequency) {
    return wl::tableInAir(frequency, run.options.row, run.series.kind);
}

void printStart(const TableRun& run) {
    wl::TextBuffer out = output();
    wl::formatOf(run.options.format).tables->head(out, run.series);
    write(out);
}

void printTable(const TableRun& run, const Table& table, int index) {
    wl::TextBuffer out = output();
    wl::formatOf(run.options.format).tables->table(out, run.series, table, index);
    write(out);
}

void printEnd(const TableRun& run, int tables) {
    wl::TextBuffer out = output();
    wl::formatOf(run.options.format).tables->end(out, tables);
    write(out);
}

void printDistances(const Options& options) {
    wl::DistanceListing listing;
    listing.air = options.air;
    listing.sampleRate = options.sampleRate;
    listing.texts = options.distances; // each taken when the options were read
    listing.count = options.distanceCount;
    listing.bareUnit = wl::bareDistanceUnit(options.unit);
    wl::TextBuffer out = output();
    (*wl::formatOf(options.format).distances)(out, listing);
    write(out);
}

namespace {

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
    const wl::RoomWriter& writer = *wl::formatOf(options.format).room;
    wl::TextBuffer out = output();
    writer.head(out, listing, true);
    for (long i = 0; i < listing.count && !std::ferror(stdout); ++i) {
        writer.mode(out, listing, i);
    }
    writer.end(out, listing);
    write(out);
    return kExitOk;
}

} // namespace cli
