// The table of one fundamental: its rows' frequencies and lengths (air_table.h).
#include "air/air_table.h"

namespace wl {

namespace {

// Builds the table of one fundamental, from the dialog's harmonics or from a frequency in a room's
// air. dialogTable and tableInAir both set the rows' frequencies first, then call fillLengths,
// which works from them. Sample counts come from the unrounded delay in a room's air, and from the
// dialog's own delay of the whole frequency otherwise.
long samplesOf(double frequency, int divisor, const TableKind& kind) {
    const double milliseconds =
        inAir(kind) ? delayMillisecondsInAir(frequency, divisor)
                    : delayMilliseconds(static_cast<std::int32_t>(frequency), divisor);
    return wl::samplesOf(milliseconds, kind.sampleRate);
}

} // namespace

void fillLengths(Table& table, const TableKind& kind) {
    for (TableRow& row : table.rows) {
        for (int c = 0; c < kLengthColumns; ++c) {
            const int divisor = kLengthDivisors[c];
            if (inAir(kind)) {
                const double speed = kind.air.metersPerSecond;
                row.lengths[c] = lengthInAir(speed, row.frequency, divisor, kind.unit);
                // Without texts the cells are not written, so they must not be read from a table
                // in a room's air.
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
    // In the dialog's air this adds only the samples; the cells and zero lengths set above stay.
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

} // namespace wl
