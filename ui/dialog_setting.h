// The dialog's setting as a text, for the page's address: the row its table
// was derived from and the value that row stored, and the unit shown. The
// rows are not always N's multiples (4 stored in row N * 3 gives 1, 2, 4, 5,
// 6, 8, 9, 10), so the text names the row the table came from:
//
//     n=440&unit=meters      n3=4&unit=feet
//
// n is row N, n2 ... n8 the rows N * 2 ... N * 8; the value is a whole
// number in the row's range; the unit is one of the units' names. Either part may
// be left out (row N at 100 Hz, feet); nothing else may be in the text.
#pragma once

#include "harmonic_table.h"
#include "units.h"

#include <cstdint>

namespace wl {

struct Setting {
    int row = 0;                          // 0 ... 7
    std::int32_t value = kStartFrequency; // what the row stored, in its range
    DisplayUnit unit = DisplayUnit::feet;
};

// Room for the longest setting's text, "n8=24000&unit=centimeters", and a zero.
constexpr int kSettingTextSize = static_cast<int>(sizeof "n8=24000&unit=") + longestUnitName();

// A setting that gives exactly this table: the first row and value that,
// stored in the start table, re-derive it; row N where N's multiples do.
// The table is one that resync gave, as the dialog's always is.
Setting settingOf(const HarmonicTable& table, DisplayUnit unit);

// The table a setting gives: the start table with the row stored and re-derived.
HarmonicTable tableOf(const Setting& setting);

void writeSetting(const Setting& setting, char (&text)[kSettingTextSize]);

// Reads a text of the form above, whole (length bytes, at most
// kSettingTextSize - 1); false for anything else, leaving the setting alone.
bool readSetting(const char* text, int length, Setting& setting);

} // namespace wl
