// The room's air as given on the page, read and worked as the tool does (page_air.h).
#include "page_air.h"

#include "numbers/decimal_reader.h"
#include "numbers/number_text.h"

#include <cstring>

namespace wl {

namespace {

// Both ends count as inside; a NaN fails the comparisons and is outside.
bool within(double value, double minimum, double maximum) {
    return value >= minimum && value <= maximum;
}

// An empty text passes, so readPart() tests for one itself.
bool isDigits(const char* text) {
    for (; *text != '\0'; ++text) {
        if (*text < '0' || *text > '9') {
            return false;
        }
    }
    return true;
}

// Whether a humidity or a pressure beside the temperature is worked with.
bool humidHolds(const AirGiven& given) {
    // The has() test is needed because given.temperature holds a default value, not a given one,
    // when there is no temperature text.
    return given.has(AirPart::temperature) &&
           within(given.temperature.celsius, kHumidMinCelsius, kHumidMaxCelsius);
}

double fahrenheitOf(double celsius) {
    return celsius * kFahrenheitDegrees / kCelsiusDegrees + kFahrenheitAtZeroCelsius;
}

// The unit brings its own leading space, as in " kPa", and the text starts with one to follow on
// from "must be".
void appendBetween(TextSink& text, double minimum, double maximum, const char* unit) {
    appendText(text, " between ");
    appendGeneral(text, minimum);
    appendText(text, unit);
    appendText(text, " and ");
    appendGeneral(text, maximum);
    appendText(text, unit);
}

// " between -50 C and 60 C (-58 F and 140 F)", the scale shown first.
void appendTemperatureRange(TextSink& text, double lowest, double highest, Scale shown) {
    const bool fahrenheit = shown == Scale::fahrenheit;
    // The limits come in Celsius and are converted here for the Fahrenheit half; two calls with
    // opposite flags make the two halves.
    const auto pair = [&](bool inFahrenheit) {
        appendGeneral(text, inFahrenheit ? fahrenheitOf(lowest) : lowest);
        appendText(text, inFahrenheit ? " F and " : " C and ");
        appendGeneral(text, inFahrenheit ? fahrenheitOf(highest) : highest);
        appendText(text, inFahrenheit ? " F" : " C");
    };
    appendText(text, " between ");
    pair(fahrenheit);
    appendText(text, " (");
    pair(!fahrenheit);
    appendText(text, ")");
}

} // namespace

// A break from the switch means that the text is not of the part's kind, and leads to the
// unreadable at the end; a text that reads is then judged by its range.
PartReading readPart(AirPart part, const char* text) {
    // A kept text needs room for its terminator. setPart() copies without a length check of its
    // own and relies on this one.
    if (std::strlen(text) >= static_cast<std::size_t>(kGivenSize)) {
        return PartReading::unreadable;
    }
    const auto inRange = [](bool within) {
        return within ? PartReading::taken : PartReading::outOfRange;
    };
    double value = 0;
    long whole = 0;
    switch (part) {
    case AirPart::temperature:
        if (!readTemperature(text, value)) {
            break;
        }
        // The dry-air range, whatever else is given: a temperature outside the humid-air range is
        // not refused here, and inEffect() then leaves humidity and pressure out.
        return inRange(within(value, kDryMinCelsius, kDryMaxCelsius));
    case AirPart::humidity:
        if (!readNumber(text, value)) {
            break;
        }
        return inRange(within(value, kMinHumidityPercent, kMaxHumidityPercent));
    case AirPart::pressure:
        if (!readNumber(text, value)) {
            break;
        }
        return inRange(within(value, kHumidMinKilopascals, kHumidMaxKilopascals));
    case AirPart::speed:
        if (!readSpeed(text, value)) {
            break;
        }
        return inRange(within(value, kMinMetersPerSecond, kMaxMetersPerSecond));
    case AirPart::distance:
    case AirPart::otherDistance: {
        // With its symbol, as kept; a bare number, in the largest unit, is
        // out of the range in any smaller one too.
        Distance distance;
        const DistanceReading reading = readDistance(text, DisplayUnit::meters, distance);
        if (reading == DistanceReading::unreadable) {
            break;
        }
        // readDistance() judges the range itself, so a result that is neither unreadable nor taken
        // counts as out of range.
        return inRange(reading == DistanceReading::taken);
    }
    case AirPart::samples:
        // Plain digits, however many, are a whole number: of the range or not.
        if (text[0] == '\0' || !isDigits(text)) {
            break;
        }
        // The text is known to be digits by now, so a failure of readWhole() is about the range
        // and not the form: "48k" and "-5" have already left as unreadable.
        return inRange(readWhole(text, kMinSampleRate, kMaxSampleRate, whole));
    }
    return PartReading::unreadable;
}

// The text must not lie in the slot being set, which is cleared before the copy. Other parts are
// not touched, so a temperature and a speed can stand side by side, and inEffect() then chooses
// between them.
bool setPart(AirGiven& given, AirPart part, const char* text) {
    if (text[0] != '\0' && !readsAs(part, text)) {
        return false;
    }
    char* kept = given.part[static_cast<int>(part)];
    // Clearing the whole slot supplies the terminator that the copy leaves out, and removes the
    // end of a longer earlier text: "99" over "101.325" would otherwise leave "991.325".
    std::memset(kept, 0, kGivenSize);
    std::memcpy(kept, text, std::strlen(text));
    if (part == AirPart::temperature) {
        // Reset first, so that clearing the part does not leave the old degrees behind.
        given.temperature = Temperature{};
        readTemperature(text, given.temperature); // (none, cleared)
    }
    return true;
}

// With "20" and "343m/s" given, the temperature counts and the speed does not. A humidity with no
// temperature, or with one outside the humid-air range, is left out, while such a temperature
// itself still counts.
bool inEffect(const AirGiven& given, AirPart part) {
    if (!given.has(part)) {
        return false;
    }
    switch (part) {
    case AirPart::humidity:
    case AirPart::pressure:
        return humidHolds(given);
    case AirPart::speed:
        return !given.has(AirPart::temperature);
    default:
        return true;
    }
}

// Numbers are read again from the kept texts, except the temperature, which setPart() has stored.
// The reads share one variable, so its value is taken over right after a read succeeds.
Air airOf(const AirGiven& given) {
    AirAsked asked;
    double value = 0;
    if (inEffect(given, AirPart::temperature)) {
        asked.temperature = true;
        asked.temperatureGiven = given.temperature;
    }
    if (inEffect(given, AirPart::humidity) && readNumber(given[AirPart::humidity], value)) {
        asked.humidity = true;
        asked.humidityPercent = value;
    }
    if (inEffect(given, AirPart::pressure) && readNumber(given[AirPart::pressure], value)) {
        asked.pressure = true;
        asked.kilopascals = value;
    }
    if (inEffect(given, AirPart::speed) && readSpeed(given[AirPart::speed], value)) {
        asked.speed = true;
        asked.metersPerSecond = value;
    }
    Air air;
    settleAir(asked, air); // what is in effect always settles
    return air;
}

bool distanceOf(const AirGiven& given, AirPart part, Distance& distance) {
    // isDistance() goes first, since a bare number of another part, such as a temperature of 20,
    // could read as 20 meters.
    return isDistance(part) && given.has(part) &&
           readDistance(given[part], DisplayUnit::meters, distance) == DistanceReading::taken;
}

long sampleRateOf(const AirGiven& given) {
    long rate = 0;
    return readWhole(given[AirPart::samples], kMinSampleRate, kMaxSampleRate, rate) ? rate : 0;
}

// The text is built in the message's own array and the captions are string literals, so the
// returned copy does not depend on anything local.
PartMessage partMessage(AirPart part, PartProblem problem, Scale temperatureScale) {
    PartMessage m{"", ""};
    TextSink text = textSink(m.text, sizeof m.text);
    const bool humid = problem == PartProblem::outsideHumidRange;
    const bool unreadable = problem == PartProblem::unreadable;
    const double lowest = humid ? kHumidMinCelsius : kDryMinCelsius;
    const double highest = humid ? kHumidMaxCelsius : kDryMaxCelsius;
    switch (part) {
    case AirPart::temperature:
        m.caption = "Invalid Temperature";
        if (unreadable) {
            appendText(text, "Temperature must be a number of degrees, such as 20, 20.5 or 68 F");
            break;
        }
        appendText(text, "Temperature must be");
        appendTemperatureRange(text, lowest, highest, temperatureScale);
        appendText(text, humid ? " with a humidity or a pressure" : "");
        break;
    case AirPart::humidity:
    case AirPart::pressure:
        m.caption = part == AirPart::humidity ? "Invalid Humidity" : "Invalid Pressure";
        appendText(text, part == AirPart::humidity ? "Relative humidity" : "Pressure");
        // Tested before the other problems: what does not hold here is the temperature beside the
        // humidity or pressure, so the temperature's range is named and not the part's own.
        if (humid) {
            appendText(text, " needs a temperature");
            appendTemperatureRange(text, lowest, highest, temperatureScale);
        } else if (unreadable) {
            appendText(text, part == AirPart::humidity
                                 ? " must be a number of percent, such as 50 or 45.5"
                                 : " must be a number of kilopascals, such as 101.325");
        } else if (part == AirPart::humidity) {
            appendText(text, " must be");
            appendBetween(text, kMinHumidityPercent, kMaxHumidityPercent, " %");
        } else {
            appendText(text, " must be");
            appendBetween(text, kHumidMinKilopascals, kHumidMaxKilopascals, " kPa");
        }
        break;
    case AirPart::speed:
        m.caption = "Invalid Speed";
        if (unreadable) {
            appendText(text, "Speed of sound must be a number, such as 343 or 1125 ft/s");
            break;
        }
        appendText(text, "Speed of sound must be");
        appendBetween(text, kMinMetersPerSecond, kMaxMetersPerSecond, " m/s");
        appendText(text, " (");
        // The limits are kept in m/s; dividing them by the meters in a foot gives ft/s, so the two
        // pairs stay in step when a limit changes.
        appendGeneral(text, kMinMetersPerSecond / kMetersPerFoot);
        appendText(text, " ft/s and ");
        appendGeneral(text, kMaxMetersPerSecond / kMetersPerFoot);
        appendText(text, " ft/s)");
        break;
    case AirPart::distance:
    case AirPart::otherDistance:
        m.caption = "Invalid Distance";
        if (unreadable) {
            appendText(text, "Distance must be a number, such as 12 or 39.37 ft");
            break;
        }
        appendText(text, "Distance must be");
        appendBetween(text, kMinDistanceMeters, kMaxDistanceMeters, " m");
        appendText(text, " (up to ");
        appendGeneral(text, kMaxDistanceMeters / kMetersPerFoot);
        appendText(text, " ft)");
        break;
    case AirPart::samples:
        m.caption = "Invalid Sample Rate";
        if (unreadable) {
            appendText(text, "Sample rate must be a whole number of hertz, such as 48000");
            break;
        }
        appendText(text, "Sample rate must be a whole number");
        // The limits are whole longs, cast because appendBetween() takes doubles.
        appendBetween(text, static_cast<double>(kMinSampleRate),
                      static_cast<double>(kMaxSampleRate), " Hz");
        break;
    }
    return m;
}

} // namespace wl
