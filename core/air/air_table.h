// The table of one fundamental as the command-line tool and the page make
// it: the eight rows' frequencies, the texts and numbers of their lengths
// and their delays in samples, in the dialog's air or in a room's.
#pragma once

#include "air/air.h"
#include "dialog/harmonic_table.h"
#include "dialog/length_text.h"

namespace wl {

struct TableRow {
    double frequency;                 // hertz: whole as the dialog stores it, or as given in an air
    LengthText cells[kLengthColumns]; // as the dialog writes them, or in the given air
    double lengths[kLengthColumns];   // in the given air, unrounded
    long samples[kLengthColumns];     // at the sample rate, where one is given
};

// One table: the eight rows derived from one frequency.
struct Table {
    TableRow rows[kRowCount];
};

// What every table of a run is made and written with.
struct TableKind {
    DisplayUnit unit = kStartUnit;
    Air air;             // the dialog's, or a room's
    long sampleRate = 0; // 0: no delays in samples
    bool texts = true;   // whether the cells' texts are wanted (text and Markdown)
};

// The texts and numbers of the rows' lengths in the kind's air, and their
// samples: in the dialog's air the cells' texts must be there already.
void fillLengths(Table& table, const TableKind& kind);
// The dialog's rows, as it writes them.
Table dialogTable(const HarmonicTable& harmonics, const TableKind& kind);
// The rows of a frequency given in the row with that multiplier, in a
// room's air: the fundamental is it divided by the multiplier, every other
// row that fundamental's multiple.
Table tableInAir(double frequency, int multiplier, const TableKind& kind);

// Whether the kind's lengths are worked in a room's air.
inline bool inAir(const TableKind& kind) {
    return kind.air.model != AirModel::dialog;
}

} // namespace wl
