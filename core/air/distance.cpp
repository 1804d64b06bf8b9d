// Reading a distance and working out its delay (distance.h).
#include "air/distance.h"

#include "numbers/constant_text.h"
#include "numbers/decimal_reader.h"
#include "numbers/number_text.h"

#include <cassert>
#include <cstring>

namespace wl {

// Reads a typed length into a Distance and works out how long sound takes over it. readDistance is
// readLength with the distance limits; readLength takes the number, has readLengthSymbol match the
// unit, and checks the range in meters. The delay then divides those meters by the speed from
// distanceAir.
bool readLengthSymbol(const char* text, DisplayUnit& unit) {
    if (*text == '\0') {
        return true;
    }
    const char* word = *text == ' ' ? text + 1 : text;
    for (const Unit& u : kUnits) {
        if (!u.isDelay && (sameTextInAnyCase(word, u.symbol) || sameTextInAnyCase(word, u.name) ||
                           (u.spelt != nullptr && sameTextInAnyCase(word, u.spelt)))) {
            unit = u.unit;
            return true;
        }
    }
    return false;
}

DistanceReading readDistance(const char* text, DisplayUnit bareUnit, Distance& distance) {
    return readLength(text, bareUnit, kMinDistanceMeters, kMaxDistanceMeters, distance);
}

DistanceReading readLength(const char* text, DisplayUnit bareUnit, double minMeters,
                           double maxMeters, Distance& distance) {
    assert(!unitOf(bareUnit).isDelay);
    double value = 0;
    const char* rest = nullptr;
    DisplayUnit named = bareUnit;
    // "-5m" is out of range, but "-0" and "-5x" fail this test and fall through to unreadable.
    if (*text == '-' && readNumber(text + 1, value, &rest) && value > 0 &&
        readLengthSymbol(rest, named)) {
        return DistanceReading::outOfRange; // a length below the range, not a text that is none
    }
    if (*text == '+' || *text == '-' || !readNumber(text, value, &rest)) {
        return DistanceReading::unreadable;
    }
    const auto length = static_cast<std::size_t>(rest - text);
    // Leaves room for the terminating zero that is written after the copy.
    if (length >= sizeof distance.number) {
        return DistanceReading::unreadable;
    }
    DisplayUnit unit = bareUnit;
    if (!readLengthSymbol(rest, unit)) {
        return DistanceReading::unreadable;
    }
    const double meters = metersOf(value, unit);
    // The limits apply after conversion, so they are the same in every unit. The negated form also
    // refuses a NaN.
    if (!(meters >= minMeters && meters <= maxMeters + kDistanceEndSlackMeters)) {
        return DistanceReading::outOfRange;
    }
    // All checks are done by now, so a refused text leaves the caller's distance as it was.
    std::memcpy(distance.number, text, length);
    distance.number[length] = '\0';
    distance.value = value;
    distance.unit = unit;
    distance.meters = meters;
    return DistanceReading::taken;
}

DistanceText distanceText(const Distance& distance) {
    DistanceText result;
    TextSink text = textSink(result.text, sizeof result.text);
    appendText(text, distance.number);
    appendText(text, unitOf(distance.unit).symbol);
    return result;
}

Air distanceAir(const Air& air) {
    if (air.model != AirModel::dialog) {
        return air;
    }
    AirAsked asked;
    asked.speed = true;
    asked.metersPerSecond = kDialogMetersPerSecond; // 1130 ft/s exactly, as readSpeed reads it
    Air given;
    // The result can be ignored: a speed with nothing beside it passes every check in settleAir.
    settleAir(asked, given);
    return given;
}

double distanceDelayMilliseconds(const Distance& distance, const Air& air) {
    // Going through distanceAir lets the dialog's air be passed in as it is.
    return distance.meters / distanceAir(air).metersPerSecond * 1000.0;
}

LengthText distanceDelayText(double milliseconds) {
    return formatInAir(milliseconds, DisplayUnit::delay);
}

} // namespace wl
