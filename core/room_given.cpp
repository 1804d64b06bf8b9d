/*
 * Reads a room's text in two passes and writes a read room back as text. The first pass marks
 * where each number starts and ends; the second hands each number, with the unit found behind
 * them, to the function that reads a single length. A length within a room thus obeys the same
 * limits as one given alone.
 */
#include "room_given.h"

#include "constant_text.h"
#include "decimal_reader.h"
#include "number_text.h"

#include <cstring>

namespace wl {

DistanceReading readRoomLength(const char* text, DisplayUnit bareUnit, Distance& length) {
    return readLength(text, bareUnit, kMinRoomMeters, kMaxRoomMeters, length);
}

RoomReading readRoom(const char* text, DisplayUnit bareUnit, RoomGiven& given) {
    // The numbers first, each up to the next x; the unit after the last.
    const char* numbers[kMaxRoomDimensions];
    int lengths[kMaxRoomDimensions];
    int dimensions = 0;
    const char* at = text;
    for (;;) {
        double value = 0;
        const char* rest = nullptr;
        // A fourth length is caught here, before it could be stored past the arrays' end; it
        // counts as no room at all, so dimension 0 is reported and not 3.
        if (dimensions == kMaxRoomDimensions || *at == '+' || *at == '-' ||
            !readNumber(at, value, &rest)) {
            return {DistanceReading::unreadable, dimensions == kMaxRoomDimensions ? 0 : dimensions};
        }
        numbers[dimensions] = at;
        lengths[dimensions++] = static_cast<int>(rest - at);
        if (*rest != 'x') {
            at = rest;
            break;
        }
        at = rest + 1;
    }
    DisplayUnit unit = bareUnit;
    if (!readLengthSymbol(at, unit)) {
        return {DistanceReading::unreadable, dimensions - 1};
    }
    RoomGiven read;
    read.dimensions = read.room.dimensions = dimensions;
    for (int i = 0; i < dimensions; ++i) {
        char number[sizeof Distance{}.number];
        // The terminator needs a byte too, so a number exactly as long as the buffer is refused.
        if (lengths[i] >= static_cast<int>(sizeof number)) {
            return {DistanceReading::unreadable, i};
        }
        // In the text an x or the unit may follow the number, so it is copied out to end where its
        // digits do.
        std::memcpy(number, numbers[i], static_cast<std::size_t>(lengths[i]));
        number[lengths[i]] = '\0';
        const DistanceReading reading = readRoomLength(number, unit, read.lengths[i]);
        if (reading != DistanceReading::taken) {
            return {reading, i};
        }
        read.room.meters[i] = read.lengths[i].meters;
    }
    given = read;
    return {DistanceReading::taken, 0};
}

RoomText roomText(const RoomGiven& given) {
    RoomText result;
    TextSink text = textSink(result.text, sizeof result.text);
    for (int i = 0; i < given.dimensions; ++i) {
        if (i > 0) {
            appendText(text, "x");
        }
        appendText(text, given.lengths[i].number);
    }
    if (given.dimensions > 0) {
        appendText(text, unitOf(given.lengths[0].unit).symbol);
    }
    return result;
}

} // namespace wl
