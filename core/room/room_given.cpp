// Reading a room's lengths as people write them (room_given.h).
#include "room/room_given.h"

#include "numbers/constant_text.h"
#include "numbers/decimal_reader.h"
#include "numbers/number_text.h"

#include <cstring>

namespace wl {

DistanceReading readRoomLength(const char* text, DisplayUnit bareUnit, Distance& length) {
    return readLength(text, bareUnit, kMinRoomMeters, kMaxRoomMeters, length);
}

// Works in two passes, since a unit after the last length can apply to those before it: the first
// splits the text at each x and notes the numbers and unit words, the second converts them. A
// failure comes back with the index of the length at fault.
RoomReading readRoom(const char* text, DisplayUnit bareUnit, RoomGiven& given) {
    // Each number, and the unit's word after it (up to the next x), if any.
    const char* numbers[kMaxRoomDimensions];
    int lengths[kMaxRoomDimensions];
    DisplayUnit units[kMaxRoomDimensions];
    bool named[kMaxRoomDimensions];
    int dimensions = 0;
    const char* at = text;
    for (;;) {
        double value = 0;
        const char* rest = nullptr;
        // readNumber would take a sign, so signs are refused here. One x too many also ends here,
        // and reports index 0 because there is no length at the next index.
        if (dimensions == kMaxRoomDimensions || *at == '+' || *at == '-' ||
            !readNumber(at, value, &rest)) {
            return {DistanceReading::unreadable, dimensions == kMaxRoomDimensions ? 0 : dimensions};
        }
        const char* end = std::strchr(rest, 'x');
        const std::size_t wordLength =
            end != nullptr ? static_cast<std::size_t>(end - rest) : std::strlen(rest);
        char word[16] = {};
        units[dimensions] = bareUnit;
        // At most 15 characters fit; the zeros word starts with then terminate the copy, which
        // brings no terminator of its own.
        if (wordLength >= sizeof word) {
            return {DistanceReading::unreadable, dimensions};
        }
        std::memcpy(word, rest, wordLength);
        if (!readLengthSymbol(word, units[dimensions])) {
            return {DistanceReading::unreadable, dimensions};
        }
        named[dimensions] = wordLength > 0;
        numbers[dimensions] = at;
        lengths[dimensions++] = static_cast<int>(rest - at);
        if (end == nullptr) {
            break;
        }
        at = end + 1;
    }
    // One unit after the last for them all, or each length's own: a bare
    // length among named ones is none.
    bool each = true, before = false;
    int firstBare = -1;
    for (int i = 0; i < dimensions; ++i) {
        each = each && named[i];
        before = before || (named[i] && i + 1 < dimensions);
        firstBare = firstBare < 0 && !named[i] ? i : firstBare;
    }
    // With u for a unit's symbol, "5x4u" passes and u serves both lengths, while "5ux4" fails at
    // index 1. With no unit at all, before stays false and bareUnit holds throughout.
    if (before && !each) {
        return {DistanceReading::unreadable, firstBare};
    }
    // Filled apart from given, which therefore keeps its old contents on each failure.
    RoomGiven read;
    read.dimensions = read.room.dimensions = dimensions;
    for (int i = 0; i < dimensions; ++i) {
        char number[sizeof Distance{}.number];
        // Equal is too long as well, since the terminator needs a place.
        if (lengths[i] >= static_cast<int>(sizeof number)) {
            return {DistanceReading::unreadable, i};
        }
        std::memcpy(number, numbers[i], static_cast<std::size_t>(lengths[i]));
        number[lengths[i]] = '\0';
        // When not each length is named, the last one's entry decides: its own unit, or bareUnit
        // if it is bare too.
        const DisplayUnit unit = each ? units[i] : units[dimensions - 1];
        const DistanceReading reading = readRoomLength(number, unit, read.lengths[i]);
        if (reading != DistanceReading::taken) {
            return {reading, i};
        }
        read.room.meters[i] = read.lengths[i].meters;
    }
    given = read;
    return {DistanceReading::taken, 0};
}

// Compares each length with the first, so a single length counts as one unit.
bool inOneUnit(const RoomGiven& given) {
    for (int i = 1; i < given.dimensions; ++i) {
        if (given.lengths[i].unit != given.lengths[0].unit) {
            return false;
        }
    }
    return true;
}

// Writes the two forms readRoom accepts: one symbol after the last length when the units agree,
// otherwise a symbol after each.
RoomText roomText(const RoomGiven& given) {
    RoomText result;
    TextSink text = textSink(result.text, sizeof result.text);
    const bool one = inOneUnit(given);
    for (int i = 0; i < given.dimensions; ++i) {
        if (i > 0) {
            appendText(text, "x");
        }
        appendText(text, given.lengths[i].number);
        if (!one || i + 1 == given.dimensions) {
            appendText(text, unitOf(given.lengths[i].unit).symbol);
        }
    }
    return result;
}

} // namespace wl
