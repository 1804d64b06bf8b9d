// What wavelength-table prints, in its format's writers (core/text/format.h),
// each part written out at once: the tables, or the delays of distances, or
// a room's modes.
#pragma once

#include "dialog/harmonic_table.h"
#include "options.h"
#include "text/format.h"

namespace cli {

using Row = wl::TableRow;
using Table = wl::Table;

// The dialog's rows are whole hertz up to its highest harmonic: each row's
// texts, in the run's unit, are worked once and kept (a run of a million
// tables takes about a sixth of the time it takes working them each time:
// bench/tool_bench.py).
constexpr int kHighestRow = wl::kMaxFundamental * wl::kRowCount;
struct WorkedRows {
    wl::RowLengths texts[kHighestRow + 1];
    bool done[kHighestRow + 1];
};

// What every table of a run is made and printed with, from the options:
// its kind with the start of each JSON object, and the rows worked so far.
struct TableRun {
    const Options& options;
    wl::TableSeries series;
    WorkedRows& worked; // empty at the start
};
TableRun tableRun(const Options& options, WorkedRows& worked);

// The dialog's rows (at the options' speed of sound).
Table makeTable(TableRun& run, const wl::HarmonicTable& harmonics);

// The rows of a frequency as given in the options' row, in the given air:
// the fundamental is it divided by the row's multiplier, every other row
// that fundamental's multiple.
Table makeTableInAir(const TableRun& run, double frequency);

// What comes before the first table (the air, CSV's heading, JSON's "["),
// each table, and what comes after the last.
void printStart(const TableRun& run);
void printTable(const TableRun& run, const Table& table, int index);
void printEnd(const TableRun& run, int tables);

// Instead of the tables, the delays of the options' distances, a row each
// in the order given, in the options' format.
void printDistances(const Options& options);

// Instead of the tables, the modes of the options' room up to its limit, in
// the options' format, listed into `modes`; a room of more modes than that
// holds is refused, with a usage error that says how many it has and which
// limit would do.
int printRoom(const Options& options, wl::RoomMode* modes, long capacity);

} // namespace cli
