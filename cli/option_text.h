// The option table's texts as --help, the value errors and the manual page
// say them: each {name} filled in, and the values of an option that takes
// names listed from them.
#pragma once

#include "option_table.h"

namespace cli {

struct OptionText {
    char text[2048];
};

// Where a text goes: --help and the messages, or the manual page (whose
// lists mark the names `bold`).
enum class Said { help, manual };

// The text with the option's {range} and {default} (when it is one's) and
// these numbers filled in: {box}, the characters the dialog reads of a typed
// box; {start}, the start table's fundamental; {dialog-speed}, the dialog's
// speed of sound in ft/s, {dialog-foot}, its meters to the foot, {foot}, the
// international foot's, {dialog-si-speed}, the dialog's speed in m/s with
// it, and {one-hertz-inches}, the dialog's full length of 1 Hz in inches;
// {max-distance-feet}, the longest distance in feet; {max-modes}, the most
// modes --room lists; {humid} and
// {humid-pressure}, where the humid-air equation holds; {dry-20} and
// {humid-20}, the speeds in m/s at 20 C of dry air and of the humid-air
// equation at 0 %; {lengths}, the symbols a distance takes; {unit-default},
// --unit's default.
OptionText filled(const char* text, const OptionEntry* entry = nullptr);

// What a value error says the option takes.
OptionText takesText(const OptionEntry& entry);
// The option's text in --help (one paragraph; '\n' where a line must end)
// or its paragraph in the manual page.
OptionText optionText(const OptionEntry& entry, Said said);

} // namespace cli
