// The dialog's controls as the code knows them: which boxes make each row,
// which toggle shows which unit, and the order the keyboard visits them.
// The template (wavelength.rc) places the same identifiers; resource.h
// names them for both.
#pragma once

#include "dialog/harmonic_table.h"
#include "dialog/length_text.h"
#include "resource.h"

namespace wl {

// A row's frequency box and its length boxes, in the order of kLengthDivisors.
struct RowControls {
    int frequency;
    int length[kLengthColumns];
};
// Rows N, N * 2 ... N * 8.
inline constexpr RowControls kRowControls[kRowCount] = {
    {IDC_FREQ_1, {IDC_FULL_1, IDC_HALF_1, IDC_QUARTER_1}},
    {IDC_FREQ_2, {IDC_FULL_2, IDC_HALF_2, IDC_QUARTER_2}},
    {IDC_FREQ_3, {IDC_FULL_3, IDC_HALF_3, IDC_QUARTER_3}},
    {IDC_FREQ_4, {IDC_FULL_4, IDC_HALF_4, IDC_QUARTER_4}},
    {IDC_FREQ_5, {IDC_FULL_5, IDC_HALF_5, IDC_QUARTER_5}},
    {IDC_FREQ_6, {IDC_FULL_6, IDC_HALF_6, IDC_QUARTER_6}},
    {IDC_FREQ_7, {IDC_FULL_7, IDC_HALF_7, IDC_QUARTER_7}},
    {IDC_FREQ_8, {IDC_FULL_8, IDC_HALF_8, IDC_QUARTER_8}},
};

struct UnitToggle {
    int id;
    DisplayUnit unit;
};
// The template's toggles, in template order, which is also the order they
// are released and read: the dialog's units.
inline constexpr UnitToggle kDialogToggles[] = {
    {IDC_FEET, DisplayUnit::feet},     {IDC_INCHES, DisplayUnit::inches},
    {IDC_METERS, DisplayUnit::meters}, {IDC_CENTIMETERS, DisplayUnit::centimeters},
    {IDC_DELAY, DisplayUnit::delay},
};
constexpr int kDialogToggleCount = sizeof kDialogToggles / sizeof kDialogToggles[0];
// A unit the template has no toggle for (the tool's and the page's alone)
// gets one on the page, numbered in unit order in a block of identifiers
// kept for them: no other control's identifier lies in it (the page's
// build stops where one does). In the exe it is a control the dialog
// lacks, which the surface's operations leave alone.
constexpr int kPageToggleFirst = 1121;
constexpr int kPageToggleLast = 1130;

// The template's toggle of the unit, or 0 where it has none.
constexpr int dialogToggleOf(DisplayUnit unit) {
    for (const UnitToggle& t : kDialogToggles) {
        if (t.unit == unit) {
            return t.id;
        }
    }
    return 0;
}

// A toggle for every unit, at its unit's index (the controller finds a
// unit's toggle there): the template's, else the page's.
struct UnitToggles {
    UnitToggle toggle[kUnitCount];
};
constexpr UnitToggles unitToggles() {
    UnitToggles made{};
    int pageOnly = 0;
    for (int i = 0; i < kUnitCount; ++i) {
        const int id = dialogToggleOf(kUnits[i].unit);
        made.toggle[i] = {id != 0 ? id : kPageToggleFirst + pageOnly++, kUnits[i].unit};
    }
    return made;
}
inline constexpr UnitToggles kUnitToggleTable = unitToggles();
inline constexpr const UnitToggle (&kUnitToggles)[kUnitCount] = kUnitToggleTable.toggle;

// The template's toggles in unit order, one to a unit, each its own id.
constexpr bool dialogTogglesInUnitOrder() {
    for (int i = 0; i < kDialogToggleCount; ++i) {
        if (kDialogToggles[i].id == 0 ||
            (i > 0 && (kDialogToggles[i].unit <= kDialogToggles[i - 1].unit ||
                       kDialogToggles[i].id == kDialogToggles[i - 1].id))) {
            return false;
        }
    }
    return true;
}
static_assert(dialogTogglesInUnitOrder(), "the template's toggles in unit order, one to a unit");

constexpr bool toggleIdsDistinct() {
    for (int i = 0; i < kUnitCount; ++i) {
        for (int j = 0; j < i; ++j) {
            if (kUnitToggles[i].id == kUnitToggles[j].id) {
                return false;
            }
        }
    }
    return true;
}
static_assert(toggleIdsDistinct(), "each unit's toggle its own id");

constexpr bool pageTogglesInTheirBlock() {
    for (const UnitToggle& t : kUnitToggles) {
        if (dialogToggleOf(t.unit) == 0 && t.id > kPageToggleLast) {
            return false;
        }
    }
    return true;
}
static_assert(pageTogglesInTheirBlock(), "the page's own toggles within their block");

// The caption of the range message box.
constexpr char kRangeCaption[] = "Invalid Frequency";

// The row whose frequency box this is, or -1.
constexpr int rowOfFrequencyBox(int id) {
    for (int k = 0; k < kRowCount; ++k) {
        if (kRowControls[k].frequency == id) {
            return k;
        }
    }
    return -1;
}

// The index into kUnitToggles of this toggle, or -1.
constexpr int toggleIndex(int id) {
    for (int i = 0; i < kUnitCount; ++i) {
        if (kUnitToggles[i].id == id) {
            return i;
        }
    }
    return -1;
}

} // namespace wl
