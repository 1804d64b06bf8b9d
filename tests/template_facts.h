// What the tests know of the dialog's template beyond what the controller
// uses: its first group, in which the keyboard moves, and the range of its
// control identifiers. The template itself (wavelength.rc) is read and
// checked against these by the tests of the exe and the page.
#pragma once

#include "dialog_layout.h"

namespace wl {

// The template's first group, in template order: the tab stops (the slider,
// the frequency boxes, the toggles), then row N's read-only boxes. A column
// heading starts the next group. The arrow keys move through the whole group
// from a toggle; Tab visits only the tab stops.
inline constexpr int kFirstGroup[] = {
    IDC_SLIDER,      IDC_FREQ_1, IDC_FREQ_2, IDC_FREQ_3, IDC_FREQ_4,    IDC_FREQ_5,
    IDC_FREQ_6,      IDC_FREQ_7, IDC_FREQ_8, IDC_FEET,   IDC_INCHES,    IDC_METERS,
    IDC_CENTIMETERS, IDC_DELAY,  IDC_FULL_1, IDC_HALF_1, IDC_QUARTER_1,
};
constexpr int kFirstGroupSize = sizeof kFirstGroup / sizeof *kFirstGroup;
constexpr int kTabStopCount = 1 + kRowCount + kDialogToggleCount; // the first ones of kFirstGroup

// Every control identifier lies in this range.
constexpr int kFirstControlId = IDC_SLIDER;
constexpr int kLastControlId = IDC_DELAY;

static_assert(kFirstGroup[kTabStopCount - 1] == IDC_DELAY && kFirstGroup[kRowCount] == IDC_FREQ_8,
              "the tab stops come first in the group");

} // namespace wl
