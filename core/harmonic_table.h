// The eight row frequencies (N, N * 2 ... N * 8) and the rule that keeps
// them harmonics of one fundamental.
#pragma once

#include <cstdint>

namespace wl {

constexpr int kRowCount = 8;
// Row k has the multiplier k + 1.
inline constexpr const char* kRowLabels[kRowCount] = {"N",     "N * 2", "N * 3", "N * 4",
                                                      "N * 5", "N * 6", "N * 7", "N * 8"};

struct HarmonicTable {
    std::int32_t current[kRowCount]; // as last set or derived, hertz
    std::int32_t synced[kRowCount];  // as of the last re-derivation

    void initialise();
    std::int32_t row(int k) const;
    void setRow(int k, std::int32_t value);
    // Re-derives every row from the first one whose value changed since the
    // last resync; does nothing when no row changed.
    void resync();
};

} // namespace wl
