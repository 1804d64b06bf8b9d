// The eight row frequencies (N, N * 2 ... N * 8) and the rule that keeps
// them harmonics of one fundamental.
#pragma once

#include "dialog/dialog_texts.h"

#include <cstdint>

namespace wl {

constexpr int kRowCount = 8;
// Row k has the multiplier k + 1; its label is the dialog's (dialog_texts.h).
inline constexpr const char* kRowLabels[kRowCount] = {
    WL_ROW_LABEL_1, WL_ROW_LABEL_2, WL_ROW_LABEL_3, WL_ROW_LABEL_4,
    WL_ROW_LABEL_5, WL_ROW_LABEL_6, WL_ROW_LABEL_7, WL_ROW_LABEL_8};

// The fundamental of the start table: its rows are 100, 200 ... 800 Hz.
constexpr std::int32_t kStartFrequency = 100;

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

// The start table with row k set to the value and every row re-derived.
HarmonicTable tableFromRow(int k, std::int32_t value);

} // namespace wl
