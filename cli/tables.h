// The tables wavelength-table prints, in its four formats: text and Markdown
// with the dialog's texts and headings, CSV and JSON with numbers.
#pragma once

#include "harmonic_table.h"
#include "options.h"

#include <cstdint>

namespace cli {

struct Row {
    std::int32_t frequency;
    wl::LengthText cells[wl::kLengthColumns]; // as the dialog writes them, or in the given air
    long samples[wl::kLengthColumns];         // with --samples
};

// One table: the eight rows derived from one frequency.
struct Table {
    Row rows[wl::kRowCount];
};

Table makeTable(const wl::HarmonicTable& harmonics, const Options& options);

// What comes before the first table (the air, CSV's heading, JSON's "["),
// each table, and what comes after the last.
void printStart(const Options& options);
void printTable(const Table& table, const Options& options, int index);
void printEnd(const Options& options, int tables);

} // namespace cli
