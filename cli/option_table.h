// Every option of wavelength-table, once: its names, its value (its kind,
// range, default and the names it takes), its lines in --help, its entry in
// the manual page, and what it sets. The getopt tables, --help, the value
// errors, and at build time the bash completion and the manual page's
// OPTIONS (make_docs.cpp) all come from here.
//
// The texts may name {range} (the value's, "1 to 8"), {default} and the
// numbers of option_text.h. A manual entry is man(7) source with `bold` and
// <italic> marked; it follows the list of the values of an option that takes
// names, which is made from them.
#pragma once

#include "air/air.h"
#include "air/distance.h"
#include "dialog/frequency_entry.h"
#include "dialog/harmonic_table.h"
#include "dialog/units.h"
#include "options.h"

namespace cli {

enum class Value {
    none,
    whole,       // a whole number within the range
    number,      // a decimal number within the range
    name,        // one of the names or symbols, or a prefix naming one alone
    speed,       // a number with m/s or ft/s, within the range in m/s
    temperature, // a number, bare or with C, or with F, within the range in C
    distance, // a number with a length's symbol, or bare in the unit's length, within the range in
              // m
    length,   // the same, within another range
    room,     // one to three such numbers joined by x, the symbol after the last
};

// The names an option takes, by index, and which of them is the default.
struct ValueNames {
    int count;
    int byDefault;
    const char* (*name)(int);
    const char* (*symbol)(int); // null: no symbols
    const char* (*note)(int);   // a value's note in the lists, or null
};

inline constexpr ValueNames kUnitValues = {
    wl::kUnitCount,
    static_cast<int>(Options{}.unit),
    [](int i) { return wl::kUnits[i].name; },
    [](int i) { return wl::kUnits[i].symbol; },
    nullptr,
};
inline constexpr ValueNames kWaveValues = {
    kWaveCount, 0, [](int i) { return kWaves[i].name; }, nullptr, nullptr,
};
inline constexpr ValueNames kFormatValues = {
    wl::kFormatCount,
    static_cast<int>(Options{}.format),
    [](int i) { return wl::kFormats[i].name; },
    nullptr,
    [](int i) { return wl::kFormats[i].says; },
};

// An option's value as read.
struct Reading {
    const char* text;
    long whole;
    double number;
    int index; // of a name
    wl::Temperature temperature;
};

// Values completion offers for a whole number: those a person likely means.
struct Offered {
    const long* values;
    int count;
};
inline constexpr Offered kSampleRates = {
    wl::kOfferedSampleRates,
    sizeof wl::kOfferedSampleRates / sizeof wl::kOfferedSampleRates[0],
};

struct OptionEntry {
    const char* name; // the long name
    char letter;      // the short one
    Value value;
    const char* placeholder; // the value's name
    double minimum, maximum; // the range of a value but a name (a temperature's in C)
    double byDefault;        // a number's default, for {default}
    const ValueNames* names;
    const char* takes;     // what a value error says it takes (a name's: made from the names)
    const char* help;      // --help's text, '\n' where a line must end
    const char* manual;    // the manual page's paragraph
    const Offered* offers; // the values completion offers, else the names
    void (*set)(Options&, const Reading&);
};

inline constexpr OptionEntry kOptionTable[] = {
    {"row", 'r', Value::whole, "M", 1, wl::kRowCount, 0, nullptr, "a row from {range}",
     "the row the frequencies are typed into, {range} (1 is N)",
     "The row the frequencies are typed into: {range}, where 1 is N.", nullptr,
     [](Options& o, const Reading& r) {
         o.row = static_cast<int>(r.whole);
         o.rowGiven = true;
     }},
    {"unit", 'u', Value::name, "UNIT", 0, 0, 0, &kUnitValues, nullptr, "",
     ", the time in milliseconds that sound takes over each distance; or their symbols\n"
     "{symbols}, or any prefix of a name that names it alone (`c`, `del`).",
     nullptr, [](Options& o, const Reading& r) { o.unit = static_cast<wl::DisplayUnit>(r.index); }},
    {"format", 'f', Value::name, "FORMAT", 0, 0, 0, &kFormatValues, nullptr, "",
     ", or a prefix that names one alone; see `Formats`.", nullptr,
     [](Options& o, const Reading& r) { o.format = wl::kFormats[r.index].format; }},
    {wl::kSamplesName, 's', Value::whole, "RATE", wl::kMinSampleRate, wl::kMaxSampleRate, 0,
     nullptr, "a rate from {range} hertz",
     "also each delay in whole samples at RATE hertz\n({range}), rounded half away from zero",
     "Also print the delay of each cell in samples at <RATE> hertz ({range}), rounded to the\n"
     "nearest whole sample, halves away from zero.\n"
     "In the text format the counts are a second table below the lengths, so that each line\n"
     "fits 80 columns.",
     &kSampleRates, [](Options& o, const Reading& r) { o.sampleRate = r.whole; }},
    {"as-typed", 'a', Value::none, nullptr, 0, 0, 0, nullptr, nullptr,
     "read and store each frequency as the dialog does,\n"
     "in any air: its first {box} characters, a leading\n"
     "number, else 0 (status 1 only for a clamp)",
     "Read each frequency exactly as the dialog reads a typed box: its first {box} characters,\n"
     "the number they begin with, and 0 when they begin with none (which is then clamped);\n"
     "and store it as the dialog does, in whole hertz, also with the options of a room's air.\n"
     "A frequency the dialog stores otherwise is then no reason for status 1; a clamp still is.",
     nullptr, [](Options& o, const Reading&) { o.asTyped = true; }},
    {wl::kDistanceName, 'd', Value::distance, "LENGTH", wl::kMinDistanceMeters,
     wl::kMaxDistanceMeters, 0, nullptr,
     "a distance from {range} m, as 12m or 39.37 ft: a number with {lengths} after it, or bare in "
     "--unit's length ({unit-default} by default, meters for delay)",
     "instead of the tables, the delay over this distance, from {range} m: 12m, 39.37 ft, or a "
     "bare number in --unit's length ({unit-default} by default); again for another row, and "
     "of two their difference; without -t, -H, -P or -c at -c {dialog-speed}ft/s",
     "Print, instead of the tables, the time sound takes over this distance, in milliseconds\n"
     "(`34.964 msec` for 12\\~m at 20\\~\\(deC), as when a delayed speaker is lined up with the\n"
     "mains; given again, each is another row, in the order given, and of two a last row says\n"
     "the difference of their delays, the delay that lines the nearer up with the farther.\n"
     "<LENGTH> is a decimal number without a sign, of at most {box} characters, then {lengths}\n"
     "or a unit's name ({length-names}), in any case, right after it or after one space\n"
     "(`12m`, `12 m`, `39.37FT`, `12.5 metres`); a bare number is in the length of `--unit`\n"
     "({unit-default} by default, meters for the delay).\n"
     "It is from {range} m in any unit (feet and inches by the international foot: up to\n"
     "{max-distance-feet} ft).\n"
     "The delay is worked at the speed of sound of the options of a room's air, and without\n"
     "them at the dialog's {dialog-speed} ft/s as `--speed {dialog-speed}ft/s` gives it; "
     "`--samples` adds it in\n"
     "whole samples.\n"
     "No frequency may be given with it; see `Distances`.",
     nullptr, [](Options& o, const Reading&) { o.action = Action::distances; }},
    {wl::kRoomName, 'R', Value::room, "DIMENSIONS", wl::kMinRoomMeters, wl::kMaxRoomMeters, 0,
     nullptr,
     "one to three lengths from {range} m joined by x, as 5.5x4.2x2.7m or 18x14x9ft: numbers "
     "with {lengths} after the last or after each, or bare in --unit's length ({unit-default} by "
     "default, meters for delay)",
     "instead of the tables, the modes of a room up to --up-to: 5.5x4.2x2.7m, 18x14x9ft, a "
     "floor plan 5.5x4.2m or a pair of walls 5m, each length from {range} m; without -t, -H, "
     "-P or -c at -c {dialog-speed}ft/s",
     "Print, instead of the tables, the frequencies the room rings at: every mode of a\n"
     "rigid-walled room of these lengths up to `--up-to`, and the one-third-octave bands they\n"
     "fall in; see `Rooms`.\n"
     "<DIMENSIONS> are one, two or three lengths joined by `x` (a pair of walls, a floor plan,\n"
     "a room), each a decimal number without a sign, of at most {box} characters, with a\n"
     "length's word as `--distance` takes one after the last for them all, or after each (a\n"
     "room in several units), right after it or after one space (`5.5x4.2x2.7m`, `18x14x9ft`,\n"
     "`6.2ftx4.8ftx3.1m`, `5m`); bare numbers are in the length of `--unit` ({unit-default}\n"
     "by default, meters for the delay).\n"
     "Each is from {range} m in any unit.\n"
     "The modes are worked at the speed of sound of the options of a room's air, and without\n"
     "them at the dialog's {dialog-speed} ft/s as `--speed {dialog-speed}ft/s` gives it.\n"
     "No frequency, `--row`, `--as-typed` or `--samples` may be given with it.",
     nullptr,
     [](Options& o, const Reading& r) {
         o.action = Action::room;
         o.roomText = r.text;
     }},
    {"up-to", 'U', Value::number, "HZ", wl::kMinUpToHertz, wl::kMaxUpToHertz, wl::kDefaultUpToHertz,
     nullptr, "a frequency from {range} hertz",
     "with --room, the highest mode listed ({range} Hz; default {default})",
     "With `--room`, the highest mode listed, from {range} Hz (default {default}); a mode on\n"
     "it is listed.",
     nullptr,
     [](Options& o, const Reading& r) {
         o.upTo = r.number;
         o.upToGiven = true;
     }},
    {"length", 'L', Value::length, "LENGTH", wl::kMinRoomMeters, wl::kMaxRoomMeters, 0, nullptr,
     "a length from {range} m, as 1.715m or 5.6 ft: a number with {lengths} after it, or bare in "
     "--unit's length ({unit-default} by default, meters for delay)",
     "instead of a frequency, the one whose --wave is this long, from {range} m, as a room's "
     "length is written: its table in row N",
     "Print the table of the fundamental whose wave of the kind `--wave` names is this long: a\n"
     "pair of walls <LENGTH> apart rings at the fundamental of its half wave, and a trap of\n"
     "that depth, or a speaker that far from a wall, at that of its quarter wave.\n"
     "<LENGTH> is written as one of the lengths of `--room`, from {range} m.\n"
     "The fundamental is worked at the speed of sound of the options of a room's air, and\n"
     "without them at the dialog's {dialog-speed} ft/s; it is then taken as a frequency given in\n"
     "row N is, with the same messages and exit statuses.\n"
     "No frequency or `--row` may be given with it.",
     nullptr, [](Options& o, const Reading& r) { o.lengthText = r.text; }},
    {"wave", 'w', Value::name, "WAVE", 0, 0, 0, &kWaveValues, nullptr,
     ": with --length, which wave of the fundamental it is",
     ": which wave of its fundamental the length of `--length` is.", nullptr,
     [](Options& o, const Reading& r) {
         o.wave = r.index;
         o.waveGiven = true;
     }},
    {wl::kTemperatureName, 't', Value::temperature, "C", wl::kDryMinCelsius, wl::kDryMaxCelsius, 0,
     nullptr, "degrees Celsius from {range}, or Fahrenheit as 68F",
     "lengths in dry air at C degrees Celsius ({range}),\n"
     "as 20, 20C or 20 C, or in Fahrenheit as 68F or 68 F\n"
     "(exactly: 68.9F is 20.5):\n"
     "331.3 * sqrt(1 + C / 273.15) m/s, the ideal gas's rule, without water vapour or CO2",
     "Work the lengths at the speed of sound in dry air at <C> degrees Celsius, from {range},\n"
     "written bare or with C (`20`, `20C`, `20 C`), or in degrees Fahrenheit with F (`68F`,\n"
     "`68 f`): at most one space before the letter, in either case.\n"
     "Fahrenheit is converted from the number's exact decimal value and rounded once, so that\n"
     "`68.9F` is the air of `20.5`; the line above the tables says it on both scales,\n"
     "`68 F (20 C)`.\n"
     "The speed is 331.3 * sqrt(1 + C / 273.15) m/s, which is {dry-20} m/s at 20\\~\\(deC:\n"
     "the ideal gas's rule from the speed at 0\\~\\(deC, for air without water vapour or carbon\n"
     "dioxide.\n"
     "With `--humidity` or `--pressure` beside it the speed is another model's.",
     nullptr,
     [](Options& o, const Reading& r) {
         o.airAsked.temperature = true;
         o.airAsked.temperatureGiven = r.temperature;
         o.celsiusText = r.text;
     }},
    {wl::kHumidityName, 'H', Value::number, "PERCENT", wl::kMinHumidityPercent,
     wl::kMaxHumidityPercent, 0, nullptr, "a relative humidity from {range} percent",
     "with -t, in humid air ({range} %), by another model:\n"
     "the equation of J. Acoust. Soc. Am. 93, 2510 (1993), an interpolation for real air with "
     "400 ppm of CO2:\n-t 20 -H 0 gives {humid-20} m/s, -t 20 alone {dry-20} m/s",
     "With `--temperature`, in air of this relative humidity ({range}\\~%), by the 1993\n"
     "interpolating equation of J.\\& Acoust.\\& Soc.\\& Am.\\& 93, 2510 for the speed of sound\n"
     "in humid air, with the saturation vapour pressure of Metrologia 29, 67 (1992) and 400 ppm\n"
     "of carbon dioxide.\n"
     "It holds from {humid} \\(deC and from {humid-pressure} kPa only; outside, it is a usage "
     "error.\n"
     "It is another model than the dry air of `--temperature` alone: an interpolation for real\n"
     "air, its carbon dioxide included, so that at 0\\~% and 20\\~\\(deC it gives\n"
     "{humid-20} m/s where dry air's rule gives {dry-20} m/s.",
     nullptr,
     [](Options& o, const Reading& r) {
         o.airAsked.humidity = true;
         o.airAsked.humidityPercent = r.number;
     }},
    {wl::kPressureName, 'P', Value::number, "KPA", wl::kHumidMinKilopascals,
     wl::kHumidMaxKilopascals, Options{}.airAsked.kilopascals, nullptr,
     "kilopascals from {range}, where the humid-air equation holds",
     "with -t, at this pressure ({range} kPa; default {default}), by the humid-air equation "
     "(at -H 0 unless given)",
     "With `--temperature`, at this pressure, {range} kPa, by the humid-air equation of\n"
     "`--humidity` (at 0\\~% unless that is given; default {default} kPa).",
     nullptr,
     [](Options& o, const Reading& r) {
         o.airAsked.pressure = true;
         o.airAsked.kilopascals = r.number;
     }},
    {wl::kSpeedName, 'c', Value::speed, "SPEED", wl::kMinMetersPerSecond, wl::kMaxMetersPerSecond,
     0, nullptr, "a speed from {range} m/s as 343m/s, or in ft/s as 1125ft/s",
     "lengths at this speed of sound: 343m/s, 343 m/s,\n"
     "1125ft/s or 1125 ft/s ({dialog-speed}ft/s: {dialog-si-speed} m/s exactly)",
     "Work the lengths at this speed of sound, in m/s or ft/s, written with its unit, in any\n"
     "case, after at most one space: `343m/s`, `343 m/s`, `343 M/S` or `1125ft/s`, from\n"
     "{range} m/s.\n"
     "Feet per second are converted from the number's exact decimal value with the\n"
     "international foot and rounded once, so that `{dialog-speed}ft/s` is the dialog's "
     "{dialog-si-speed} m/s.",
     nullptr,
     [](Options& o, const Reading& r) {
         o.airAsked.speed = true;
         o.airAsked.metersPerSecond = r.number;
     }},
    {"help", 'h', Value::none, nullptr, 0, 0, 0, nullptr, nullptr, "this text",
     "Print a summary of the usage and exit.", nullptr,
     [](Options& o, const Reading&) { o.action = Action::help; }},
    {"version", 'V', Value::none, nullptr, 0, 0, 0, nullptr, nullptr, "the version",
     "Print the program's name and version and exit.", nullptr,
     [](Options& o, const Reading&) { o.action = Action::version; }},
};
constexpr int kOptionCount = sizeof kOptionTable / sizeof kOptionTable[0];

// The option of that letter, or null.
constexpr const OptionEntry* optionOf(int letter) {
    for (const OptionEntry& entry : kOptionTable) {
        if (entry.letter == letter) {
            return &entry;
        }
    }
    return nullptr;
}

namespace option_checks {

constexpr bool namesAndLettersOnce() {
    for (int i = 0; i < kOptionCount; ++i) {
        for (int j = 0; j < i; ++j) {
            if (kOptionTable[i].letter == kOptionTable[j].letter ||
                wl::sameText(kOptionTable[i].name, kOptionTable[j].name)) {
                return false;
            }
        }
    }
    return true;
}

// What getopt returns besides the letters: 1 for a frequency, ':' and '?'.
constexpr bool lettersAreLetters() {
    for (const OptionEntry& entry : kOptionTable) {
        const char c = entry.letter;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            return false;
        }
    }
    return true;
}

// Each entry has what its kind of value needs. make_docs checks it at build
// time: GCC's -fsanitize=undefined makes these pointers non-constant.
constexpr bool complete() {
    for (const OptionEntry& entry : kOptionTable) {
        const bool takesValue = entry.value != Value::none;
        if (entry.help == nullptr || entry.manual == nullptr ||
            takesValue != (entry.placeholder != nullptr) ||
            (entry.value == Value::name) != (entry.names != nullptr) ||
            (takesValue && entry.value != Value::name && entry.takes == nullptr)) {
            return false;
        }
    }
    return true;
}

} // namespace option_checks

static_assert(option_checks::namesAndLettersOnce(), "each option's names are its own");
static_assert(option_checks::lettersAreLetters(), "short options are letters");

} // namespace cli
