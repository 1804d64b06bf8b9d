// What the tests know of the dialog's template beyond what the controller
// uses: its first group, in which the keyboard moves, in the exe and on the
// page, and its control identifiers. The template itself (wavelength.rc) is
// read and checked against these by the tests of the exe and the page.
#pragma once

#include "dialog_layout.h"

namespace wl {

// The dialog as the tests drive it: the exe's, whose toggles are the
// template's (the dialog's units), or the page's, with a toggle for every
// unit. Its first group, in template order: the tab stops (the slider, the
// frequency boxes, the toggles), then row N's read-only boxes; a column
// heading starts the next group. The arrow keys move through the whole
// group from a toggle; Tab visits only the tab stops.
struct DialogFacts {
    int firstGroup[1 + kRowCount + kUnitCount + kLengthColumns];
    int firstGroupSize;
    int tabStopCount;       // the first ones of firstGroup
    int toggle[kUnitCount]; // the toggles it has: indices into kUnitToggles, in unit order
    int toggleCount;

    bool hasToggle(int unit) const {
        for (int i = 0; i < toggleCount; ++i) {
            if (toggle[i] == unit) {
                return true;
            }
        }
        return false;
    }
};
constexpr DialogFacts dialogFacts(bool everyUnit) {
    DialogFacts d{};
    int n = 0;
    d.firstGroup[n++] = IDC_SLIDER;
    for (const RowControls& row : kRowControls) {
        d.firstGroup[n++] = row.frequency;
    }
    for (int i = 0; i < kUnitCount; ++i) {
        if (everyUnit || dialogToggleOf(kUnitToggles[i].unit) != 0) {
            d.toggle[d.toggleCount++] = i;
            d.firstGroup[n++] = kUnitToggles[i].id;
        }
    }
    d.tabStopCount = n;
    for (int id : kRowControls[0].length) {
        d.firstGroup[n++] = id;
    }
    d.firstGroupSize = n;
    return d;
}
inline constexpr DialogFacts kExeDialog = dialogFacts(false);
inline constexpr DialogFacts kPageDialog = dialogFacts(true);

// The template's control identifiers, every one from the first to the last.
constexpr int kFirstControlId = IDC_SLIDER;
constexpr int kLastControlId = IDC_DELAY;
// Every control the controller drives: the template's, and the page's own
// toggles of the units the template lacks (which the exe leaves alone).
struct ControlIds {
    int id[kLastControlId - kFirstControlId + 1 + kUnitCount - kDialogToggleCount];
};
constexpr ControlIds dialogControlIds() {
    ControlIds ids{};
    int n = 0;
    for (int id = kFirstControlId; id <= kLastControlId; ++id) {
        ids.id[n++] = id;
    }
    for (const UnitToggle& toggle : kUnitToggles) {
        if (dialogToggleOf(toggle.unit) == 0) {
            ids.id[n++] = toggle.id;
        }
    }
    return ids;
}
inline constexpr ControlIds kDialogControlIds = dialogControlIds();

} // namespace wl
