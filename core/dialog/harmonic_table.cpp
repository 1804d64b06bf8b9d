// The eight rows kept harmonics of one fundamental (harmonic_table.h).
#include "dialog/harmonic_table.h"

#include "numbers/float_checks.h"

#include <cassert>

namespace wl {

void HarmonicTable::initialise() {
    for (int k = 0; k < kRowCount; ++k) {
        current[k] = synced[k] = kStartFrequency * (k + 1);
    }
}

std::int32_t HarmonicTable::row(int k) const {
    assert(k >= 0 && k < kRowCount);
    return current[k];
}

void HarmonicTable::setRow(int k, std::int32_t value) {
    assert(k >= 0 && k < kRowCount);
    current[k] = value;
}

void HarmonicTable::resync() {
    int changed = 0;
    while (changed < kRowCount && current[changed] == synced[changed]) {
        ++changed;
    }
    if (changed == kRowCount) {
        return;
    }
    // The fundamental stays an unrounded double, so a row can come back one
    // below what was written: 61 / 7 * 7 is 60.99999999999999.
    const double fundamental =
        static_cast<double>(current[changed]) / static_cast<double>(changed + 1);
    for (int j = 0; j < kRowCount; ++j) {
        const double v = fundamental * static_cast<double>(j + 1);
        assert(v > -2147483649.0 && v < 2147483648.0);
        current[j] = synced[j] = static_cast<std::int32_t>(v);
    }
}

HarmonicTable tableFromRow(int k, std::int32_t value) {
    HarmonicTable table;
    table.initialise();
    table.setRow(k, value);
    table.resync();
    return table;
}

} // namespace wl
