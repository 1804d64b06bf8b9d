// Every option of wavelength-table, once: its names, the kind and range of
// its value and its lines in --help. The getopt tables, --help, the value
// errors and the bash completion (made at build time) come from here; the
// manual page, written for people, is checked against --help.
#pragma once

#include "air.h"
#include "frequency_entry.h"
#include "harmonic_table.h"
#include "length_text.h"

namespace cli {

enum class Format { text, csv, markdown, json, jsonl };
constexpr int kFormatCount = 5;
inline constexpr const char* kFormatNames[kFormatCount] = {"text", "csv", "markdown", "json",
                                                           "jsonl"};

// The units' symbols, which --unit takes beside their names and the
// machine-readable formats write.
inline constexpr const char* kUnitSymbols[wl::kUnitCount] = {"ft", "in", "m", "cm", "ms"};

enum class Value {
    none,
    whole,  // a whole number within the range
    number, // a decimal number within the range
    name,   // one of `names` or `symbols`, or a prefix naming one alone
    speed,  // a number with m/s or ft/s, within the range in m/s
};

struct OptionEntry {
    const char* name; // the long name
    char letter;      // the short one
    Value value;
    const char* placeholder; // the value's name in --help
    double minimum, maximum; // the range of a whole, number or speed value
    const char* const* names;
    const char* const* symbols;
    int nameCount;
    const char* takes;  // what a value error says it takes; "@" is the range
    const char* help;   // --help's lines, '\n' between them; "@" is the range
    const char* offers; // the values completion offers, else the names
};

inline constexpr const char* kSampleRates = "44100 48000 88200 96000 192000";

inline constexpr OptionEntry kOptionTable[] = {
    {"row", 'r', Value::whole, "M", 1, wl::kRowCount, nullptr, nullptr, 0, "a row from @",
     "the row the frequencies are typed into, @ (1 is N)", nullptr},
    {"unit", 'u', Value::name, "UNIT", 0, 0, wl::kUnitNames, kUnitSymbols, wl::kUnitCount,
     "feet (ft), inches (in), meters (m), centimeters (cm) or delay (ms)",
     "feet (default), inches, meters, centimeters or delay,\nor their symbols ft, in, m, cm, ms",
     nullptr},
    {"format", 'f', Value::name, "FORMAT", 0, 0, kFormatNames, nullptr, kFormatCount,
     "text, csv, markdown, json or jsonl",
     "text (default), csv, markdown, json (an array of\ntables) or jsonl (a table a line)",
     nullptr},
    {"samples", 's', Value::whole, "RATE", 8000, 384000, nullptr, nullptr, 0, "a rate from @ hertz",
     "also each delay in whole samples at RATE hertz\n(@), rounded half away from zero",
     kSampleRates},
    {"as-typed", 'a', Value::none, nullptr, 0, 0, nullptr, nullptr, 0, nullptr,
     "read and store each frequency as the dialog does,\n"
     "in any air: its first 19 characters, a leading\n"
     "number, else 0 (status 1 only for a clamp)",
     nullptr},
    {"temperature", 't', Value::number, "C", wl::kDryMinCelsius, wl::kDryMaxCelsius, nullptr,
     nullptr, 0, "degrees Celsius from @",
     "lengths in dry air at C degrees Celsius (@):\n331.3 * sqrt(1 + C / 273.15) m/s", nullptr},
    {"humidity", 'H', Value::number, "PERCENT", wl::kMinHumidityPercent, wl::kMaxHumidityPercent,
     nullptr, nullptr, 0, "a relative humidity from @ percent",
     "with -t, in humid air (@ %), by the equation of\n"
     "J. Acoust. Soc. Am. 93, 2510 (1993), 400 ppm of CO2",
     nullptr},
    {"pressure", 'P', Value::number, "KPA", wl::kHumidMinKilopascals, wl::kHumidMaxKilopascals,
     nullptr, nullptr, 0, "kilopascals from @, where the humid-air equation holds",
     "with -t, at this pressure (@ kPa; default\n101.325), by the same equation", nullptr},
    {"speed", 'c', Value::speed, "SPEED", 1, 10000, nullptr, nullptr, 0,
     "a speed from @ m/s as 343m/s, or in ft/s as 1125ft/s",
     "lengths at this speed of sound: 343m/s or 1125ft/s", nullptr},
    {"help", 'h', Value::none, nullptr, 0, 0, nullptr, nullptr, 0, nullptr, "this text", nullptr},
    {"version", 'V', Value::none, nullptr, 0, 0, nullptr, nullptr, 0, nullptr, "the version",
     nullptr},
};
constexpr int kOptionCount = sizeof kOptionTable / sizeof kOptionTable[0];

// The option of that letter, or null.
constexpr const OptionEntry* optionOf(char letter) {
    for (const OptionEntry& entry : kOptionTable) {
        if (entry.letter == letter) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace cli
