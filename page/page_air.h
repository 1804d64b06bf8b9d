// The room's air on the page, beneath the dialog: each part as given, as its
// box and the address hold it, and the air the parts give, read and worked
// as the command-line tool reads and works them (air.h): the same texts, the
// same ranges, the same models. The delays' sample rate is given beside them.
#pragma once

#include "air/air.h"
#include "air/distance.h"
#include "dialog/frequency_entry.h"

namespace wl {

// Room for a value as given: at most a box's characters, and a unit.
constexpr int kGivenSize = kEntryMaxLength + longestScaleSymbol() + 1;
static_assert(longestScaleSymbol() >= longestSymbol(), "room for a distance's symbol");

// Beside the air's own parts, the delays' sample rate and two distances
// whose delays are shown, and their difference (each written with its
// symbol: 12m).
enum class AirPart { temperature, humidity, pressure, speed, samples, distance, otherDistance };
constexpr int kAirPartCount = static_cast<int>(AirPart::otherDistance) + 1;
constexpr bool isDistance(AirPart part) {
    return part == AirPart::distance || part == AirPart::otherDistance;
}

// Each part's name: its long option's on the command line, and the
// address's; the second distance is the option given again.
inline constexpr const char* kAirPartNames[kAirPartCount] = {
    kTemperatureName, kHumidityName, kPressureName, kSpeedName,
    kSamplesName,     kDistanceName, kDistanceName};

// Set by setPart() alone, which keeps what the temperature's text reads as
// beside it: the air and what of it is in effect are worked from that.
struct AirGiven {
    // Each part's text, as the address writes it ("20", "68F", "50",
    // "101.325", "343m/s", "48000"); empty when it is not given.
    char part[kAirPartCount][kGivenSize] = {};
    Temperature temperature; // the temperature part's, where one is given

    const char* operator[](AirPart p) const { return part[static_cast<int>(p)]; }
    bool has(AirPart p) const { return part[static_cast<int>(p)][0] != '\0'; }
};

// How a part's text reads, as the command line takes it: a value the part
// takes, one of its kind outside its range, or none of its kind at all.
enum class PartReading { taken, outOfRange, unreadable };
PartReading readPart(AirPart part, const char* text);
inline bool readsAs(AirPart part, const char* text) {
    return readPart(part, text) == PartReading::taken;
}

// Sets the part (an empty text clears it); false, changing nothing, for a
// text it does not take.
bool setPart(AirGiven& given, AirPart part, const char* text);

// The air the parts give: a temperature dry air, with a humidity or a
// pressure beside it humid air where the humid-air equation holds (else
// they are left out), and a speed, without a temperature, the speed itself;
// none of them the dialog's. A humidity or a pressure waits for a
// temperature.
Air airOf(const AirGiven& given);
// The parts the air is worked from: what of them the address keeps.
bool inEffect(const AirGiven& given, AirPart part);
long sampleRateOf(const AirGiven& given); // 0: none
// The distance given in that part, if one is.
bool distanceOf(const AirGiven& given, AirPart part, Distance& distance);

// What a part's box takes, for the message a value it does not take brings:
// its caption, and for a value outside its range the range ("Temperature
// must be between -50 C and 60 C ..."), for a text that is no value of its
// kind how to write one ("... such as 20, 20.5 or 68 F"), and for a
// humidity or a pressure beside a temperature outside the humid-air
// equation's range, that range. A temperature's range is said first on the
// scale its box shows.
enum class PartProblem { outOfRange, unreadable, outsideHumidRange };
struct PartMessage {
    const char* caption;
    char text[200];
};
PartMessage partMessage(AirPart part, PartProblem problem, Scale temperatureScale = Scale::celsius);

} // namespace wl
