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
// from a toggle; Tab visits only the tab stops. On the page the toggles are
// every unit's.
struct FirstGroup {
    int id[1 + kRowCount + kUnitCount + kLengthColumns];
};
constexpr FirstGroup firstGroup() {
    FirstGroup group{};
    int n = 0;
    group.id[n++] = IDC_SLIDER;
    for (const RowControls& row : kRowControls) {
        group.id[n++] = row.frequency;
    }
    for (const UnitToggle& toggle : kUnitToggles) {
        group.id[n++] = toggle.id;
    }
    for (int id : kRowControls[0].length) {
        group.id[n++] = id;
    }
    return group;
}
inline constexpr FirstGroup kFirstGroupTable = firstGroup();
inline constexpr const int (&kFirstGroup)[sizeof FirstGroup::id / sizeof(int)] =
    kFirstGroupTable.id;
constexpr int kFirstGroupSize = sizeof kFirstGroup / sizeof *kFirstGroup;
constexpr int kTabStopCount = 1 + kRowCount + kUnitCount; // the first ones of kFirstGroup

// Every control identifier lies in this range.
constexpr int kFirstControlId = IDC_SLIDER;
constexpr int kLastControlId = IDC_DELAY;

} // namespace wl
