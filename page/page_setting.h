// The page's setting as a text, for its address: the row its table was
// derived from and the value that row stored, the unit shown, and the room's
// air, if one is given, with the delays' sample rate. The rows are not
// always N's multiples (4 stored in row N * 3 gives 1, 2, 4, 5, 6, 8, 9, 10),
// so the text names the row the table came from:
//
//     n=440&unit=meters      n3=4&unit=feet
//     n=27.5&unit=meters&temperature=20&humidity=50&samples=48000
//
// n is row N, n2 ... n8 the rows N * 2 ... N * 8; in the dialog's air the
// value is a whole number in the row's range, in a room's air a frequency
// as the command line takes it (27.5), in the range; the unit is one of the
// units' names; the air's parts are named and written as the command line's
// options (page_air.h). Each part may be left out (row N at 100 Hz, feet,
// the dialog's air); then the room beneath (room=5.5x4.2x2.7m&up-to=200),
// a bare number in the unit's length, as the command line's --room.
//
// A text is read part by part, as the command line takes its options: a
// part that is none, or whose value is not one its part takes, is left out
// and the rest kept (of a part given twice the last that is one counts, of
// distances the last two: the second distance is the part given again), as
// is an air's part that the air beside it leaves out; a row's frequency is
// taken as a typed one is, clamped into the row's range without the
// message, and in the dialog's air, where it is no whole number in the
// row's range (which is what the row stored), stored as the dialog stores
// that text typed into the row (27.5 as 27).
#pragma once

#include "dialog/harmonic_table.h"
#include "dialog/units.h"
#include "page_air.h"
#include "page_room.h"

#include <cstdint>

namespace wl {

struct Setting {
    int row = 0;                          // 0 ... 7
    std::int32_t value = kStartFrequency; // in the dialog's air: what the row stored, in its range
    DisplayUnit unit = kStartUnit;
    char given[kGivenSize] = {}; // in a room's air: the row's frequency as given
    AirGiven air;
    PageRoom room;
};

// A setting in the dialog's air.
constexpr Setting dialogSetting(int row, std::int32_t value, DisplayUnit unit) {
    Setting setting;
    setting.row = row;
    setting.value = value;
    setting.unit = unit;
    return setting;
}

// Whether the setting's air is a room's (and its frequency the one given).
bool inRoomAir(const Setting& setting);

// Room for the longest setting's text and a zero: the row, the unit, each
// of the air's parts at its longest.
constexpr int settingTextSize() {
    int size = static_cast<int>(sizeof "n8=&unit=") + kEntryMaxLength + longestUnitName();
    for (const char* name : kAirPartNames) {
        size += 2 + textLength(name) + kGivenSize - 1; // "&name=value"
    }
    size += 2 + textLength(kRoomName) + static_cast<int>(sizeof RoomText{}.text) - 1;
    size += 2 + textLength(kUpToName) + kGivenSize - 1;
    return size;
}
constexpr int kSettingTextSize = settingTextSize();

// A setting that gives exactly this table: the first row and value that,
// stored in the start table, re-derive it; row N where N's multiples do.
// The table is one that resync gave, as the dialog's always is.
Setting settingOf(const HarmonicTable& table, DisplayUnit unit);

// The table a setting gives: the start table with the row stored and re-derived.
inline HarmonicTable tableOf(const Setting& setting) {
    return tableFromRow(setting.row, setting.value);
}

void writeSetting(const Setting& setting, char (&text)[kSettingTextSize]);

// Reads a text of the form above, part by part (length bytes); false,
// leaving the setting alone, only for a text longer than any setting
// (kSettingTextSize - 1 bytes at most).
bool readSetting(const char* text, int length, Setting& setting);

} // namespace wl
