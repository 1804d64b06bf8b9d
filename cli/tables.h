// The tables wavelength-table prints, in its formats (core/table_text.h),
// each written out at once; and the delays of distances.
#pragma once

#include "harmonic_table.h"
#include "options.h"
#include "table_text.h"

namespace cli {

using Row = wl::TableRow;
using Table = wl::Table;

// What the options make every table of the run with.
wl::TableKind tableKind(const Options& options);

// The dialog's rows (at the options' speed of sound).
Table makeTable(const wl::HarmonicTable& harmonics, const Options& options);
// The rows of a frequency as given in the options' row, in the given air:
// the fundamental is it divided by the row's multiplier, every other row
// that fundamental's multiple.
Table makeTableInAir(double frequency, const Options& options);

// What comes before the first table (the air, CSV's heading, JSON's "["),
// each table, and what comes after the last.
void printStart(const Options& options);
void printTable(const Table& table, const Options& options, int index);
void printEnd(const Options& options, int tables);

// Instead of the tables, the delays of the options' distances, a row each
// in the order given, in the options' format.
void printDistances(const Options& options);

} // namespace cli
