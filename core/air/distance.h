// A distance as people write it ("12m", "39.37 ft", or a bare "12" in the
// unit the lengths are shown in) and the time sound takes over it, for the
// command-line tool and the page: the delay that lines a fill speaker or a
// delay tower up with the mains.
#pragma once

#include "air/air.h"
#include "dialog/frequency_entry.h"
#include "dialog/length_text.h"
#include "dialog/units.h"

namespace wl {

// Its name, as the command line's long option and the page's address spell it.
constexpr char kDistanceName[] = "distance";

// The distances taken, in meters whatever their unit. The end is taken to
// a twentieth of a millimetre: written in feet or inches to hundredths
// (3280.84 ft, 39370.08 in) it is 0.032 mm past 1000 m.
constexpr double kMinDistanceMeters = 0, kMaxDistanceMeters = 1000;
constexpr double kDistanceEndSlackMeters = 0.00005;

// The unit a distance without a symbol is in, where lengths are shown in
// this unit: that unit, or meters for the delay.
constexpr DisplayUnit bareDistanceUnit(DisplayUnit shown) {
    return unitOf(shown).isDelay ? DisplayUnit::meters : shown;
}

struct Distance {
    char number[kEntryMaxLength + 1]; // the number's text, as given
    double value;                     // that number
    DisplayUnit unit;                 // a length's, never the delay
    double meters;
};

// How a text reads: a distance taken, one outside the range, or none.
enum class DistanceReading { taken, outOfRange, unreadable };

// What follows a length's number: nothing (the unit stays), or a length
// unit's symbol (m, cm, ft, in) or name (meters, metres, feet, ...), in any
// case, right after it or after one space.
bool readLengthSymbol(const char* text, DisplayUnit& unit);

// A decimal number as the air's values are read (readNumber), without a
// sign and of at most a box's characters, then a length unit's word as
// readLengthSymbol takes it; without one, in the bare unit. A negative
// length is out of the range. The distance is set only when taken.
DistanceReading readDistance(const char* text, DisplayUnit bareUnit, Distance& distance);
// The same for another range of lengths, its end taken as the distance's.
DistanceReading readLength(const char* text, DisplayUnit bareUnit, double minMeters,
                           double maxMeters, Distance& distance);

// The distance as the page's address writes it: its number as given and its
// symbol, no space between ("12m", "39.37ft").
struct DistanceText {
    char text[sizeof Distance{}.number + longestSymbol()];
};
DistanceText distanceText(const Distance& distance);

// The air a distance's delay is worked in: the one given, or for the
// dialog's its 1130 ft/s as a speed given (--speed 1130ft/s), in double
// precision with the international foot.
Air distanceAir(const Air& air);

// The time sound takes over the distance in that air (see distanceAir), in
// milliseconds: meters / speed * 1000.
double distanceDelayMilliseconds(const Distance& distance, const Air& air);
// That delay as the tables write one in a room's air: "34.964 msec". Its
// whole samples at a rate are samplesOf's.
LengthText distanceDelayText(double milliseconds);

} // namespace wl
