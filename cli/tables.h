// The tables wavelength-table prints, in its formats: text and Markdown with
// the dialog's texts and headings, CSV, JSON and JSON Lines with numbers.
#pragma once

#include "harmonic_table.h"
#include "options.h"

namespace cli {

struct Row {
    double frequency; // hertz: whole as the dialog stores it, or as given in a room's air
    wl::LengthText cells[wl::kLengthColumns]; // as the dialog writes them, or in the given air
    double lengths[wl::kLengthColumns];       // in the given air, unrounded
    long samples[wl::kLengthColumns];         // with --samples
};

// One table: the eight rows derived from one frequency.
struct Table {
    Row rows[wl::kRowCount];
};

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

} // namespace cli
