// The units the lengths are shown in, each described once: its names, what
// its texts write, and how a length is worked out in it, by the dialog and
// in a room's air.
#pragma once

#include "numbers/constant_text.h"

namespace wl {

enum class DisplayUnit { feet, inches, meters, centimeters, delay };

struct Unit {
    DisplayUnit unit;
    const char* name;   // as the command line and the page's address spell it
    const char* spelt;  // the name as also spelt ("metres"), or null
    const char* symbol; // what --unit takes beside the name; the numbers' formats write it
    const char* suffix; // what a text writes after its number
    const char* toggle; // what its toggle says
    bool isDelay;       // the time sound takes over a length, not the length
    // The dialog's units per foot, in single precision. Meters and
    // centimeters are 0.31 and 31 to the foot, not 0.3048: the dialog's texts
    // have always read that way.
    float dialogPerFoot;
    // In a room's air, with the international foot: the units per foot, or
    // else per meter.
    double perFoot;
    double perMeter;
};

inline constexpr Unit kUnits[] = {
    {DisplayUnit::feet, "feet", nullptr, "ft", "ft", "feet", false, 1.0f, 1.0, 0.0},
    {DisplayUnit::inches, "inches", nullptr, "in", "in", "inches", false, 12.0f, 12.0, 0.0},
    {DisplayUnit::meters, "meters", "metres", "m", "mt", "meters", false, 0.31f, 0.0, 1.0},
    {DisplayUnit::centimeters, "centimeters", "centimetres", "cm", "cm", "centimeters", false,
     31.0f, 0.0, 100.0},
    {DisplayUnit::delay, "delay", nullptr, "ms", "msec", "delay (msec)", true, 0.0f, 0.0, 0.0},
};
constexpr int kUnitCount = sizeof kUnits / sizeof kUnits[0];

// The unit the dialog starts in, and the command-line tool's default.
constexpr DisplayUnit kStartUnit = DisplayUnit::feet;

constexpr const Unit& unitOf(DisplayUnit unit) {
    return kUnits[static_cast<int>(unit)];
}

// The longest unit name, for the buffers that hold one.
constexpr int longestUnitName() {
    int longest = 0;
    for (const Unit& u : kUnits) {
        longest = textLength(u.name) > longest ? textLength(u.name) : longest;
    }
    return longest;
}

// The longest unit symbol.
constexpr int longestSymbol() {
    int longest = 0;
    for (const Unit& u : kUnits) {
        longest = textLength(u.symbol) > longest ? textLength(u.symbol) : longest;
    }
    return longest;
}

namespace unit_checks {

constexpr bool wellFormed() {
    for (int i = 0; i < kUnitCount; ++i) {
        const Unit& u = kUnits[i];
        if (static_cast<int>(u.unit) != i) {
            return false; // each record at its unit's index
        }
        const bool converts = u.dialogPerFoot > 0 && (u.perFoot > 0) != (u.perMeter > 0);
        if (u.isDelay == converts) {
            return false; // a length has its factors, a delay none
        }
        for (int j = 0; j < i; ++j) {
            if (sameText(u.name, kUnits[j].name) || sameText(u.symbol, kUnits[j].symbol) ||
                sameText(u.toggle, kUnits[j].toggle)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace unit_checks

static_assert(kUnitCount == static_cast<int>(DisplayUnit::delay) + 1,
              "a record for every unit, the delay last");
static_assert(
    unit_checks::wellFormed(),
    "each unit at its index, with the factors of its kind, its name, symbol and toggle its own");

} // namespace wl
