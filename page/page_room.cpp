// A room's boxes on the page, read as the tool reads a room (page_room.h).
#include "page_room.h"

#include "numbers/decimal_reader.h"
#include "numbers/number_text.h"

#include <cstring>

namespace wl {

// Packs the filled boxes to the front in box order, so an empty length with a width of 4 m and a
// height of 3 m gives two dimensions, 4 then 3. The room is written even when the result is false,
// and then has no dimensions.
bool roomOf(const PageRoom& room, RoomGiven& given) {
    RoomGiven made;
    for (int i = 0; i < kMaxRoomDimensions; ++i) {
        if (room.has[i]) {
            made.lengths[made.dimensions] = room.lengths[i];
            made.room.meters[made.dimensions++] = room.lengths[i].meters;
        }
    }
    made.room.dimensions = made.dimensions;
    given = made;
    return made.dimensions > 0;
}

DisplayUnit boxUnit(const PageRoom& room, int box, DisplayUnit shown) {
    return room.has[box] ? room.lengths[box].unit : roomUnit(room, shown);
}

DisplayUnit roomUnit(const PageRoom& room, DisplayUnit shown) {
    // The first filled box decides: with 18 ft and then 4 m, a bare number is in feet.
    for (int i = 0; i < kMaxRoomDimensions; ++i) {
        if (room.has[i]) {
            return room.lengths[i].unit;
        }
    }
    return bareDistanceUnit(shown);
}

namespace {

// The room without the box's length: what a length typed into it joins.
PageRoom othersOf(const PageRoom& room, int box) {
    PageRoom others = room;
    // The limit's box has the index just past the end of has, so it must not reach the write
    // below.
    if (box < kUpToBox) {
        others.has[box] = false;
    }
    return others;
}

} // namespace

// Each check comes before the first write to the room, so a refused text leaves the old value
// standing.
RoomProblem setRoomBox(PageRoom& room, int box, const char* text, DisplayUnit shown) {
    if (box == kUpToBox) {
        double upTo = kDefaultUpToHertz;
        // The size counts the closing zero, so a text that passes here fits the copy below.
        if (std::strlen(text) >= sizeof room.upToText) {
            return RoomProblem::unreadable;
        }
        // An empty text skips the reading and keeps the default, and is stored empty.
        if (text[0] != '\0' && !readNumber(text, upTo)) {
            return RoomProblem::unreadable;
        }
        if (upTo < kMinUpToHertz || upTo > kMaxUpToHertz) {
            return RoomProblem::outOfRange;
        }
        room.upTo = upTo;
        std::strcpy(room.upToText, text);
        return RoomProblem::none;
    }
    if (text[0] == '\0') {
        // Only the flag is cleared and the old length stays behind it, so has must be checked
        // before lengths is read.
        room.has[box] = false;
        return RoomProblem::none;
    }
    // The box's own old unit must not decide how its new number is read: where it held 18 ft
    // beside a width in metres, a bare 5 is now 5 m.
    const PageRoom others = othersOf(room, box);
    Distance length;
    switch (readRoomLength(text, roomUnit(others, shown), length)) {
    case DistanceReading::unreadable:
        return RoomProblem::unreadable;
    case DistanceReading::outOfRange:
        return RoomProblem::outOfRange;
    case DistanceReading::taken:
        break;
    }
    room.has[box] = true;
    room.lengths[box] = length;
    return RoomProblem::none;
}

RoomBoxText roomBoxText(const PageRoom& room, int box) {
    RoomBoxText shown{};
    TextSink text = textSink(shown.text, sizeof shown.text);
    if (box != kUpToBox) {
        appendText(text, room.has[box] ? room.lengths[box].number : "");
    } else if (room.upToText[0] != '\0') {
        appendText(text, room.upToText);
    } else {
        appendGeneral(text, kDefaultUpToHertz);
    }
    return shown;
}

bool setRoomText(PageRoom& room, const char* text, DisplayUnit shown) {
    RoomGiven given;
    // The whole room is replaced, so a bare number takes its unit from the one shown, not from the
    // old lengths.
    if (readRoom(text, bareDistanceUnit(shown), given).reading != DistanceReading::taken) {
        return false;
    }
    for (int i = 0; i < kMaxRoomDimensions; ++i) {
        // Boxes past the dimensions read are emptied; the limit is left as it was.
        room.has[i] = i < given.dimensions;
        if (room.has[i]) {
            room.lengths[i] = given.lengths[i];
        }
    }
    return true;
}

PartMessage roomMessage(const PageRoom& room, int box, DisplayUnit shown) {
    PartMessage m{"Invalid Room", ""};
    TextSink text = textSink(m.text, sizeof m.text);
    if (box == kUpToBox) {
        m.caption = "Invalid Limit";
        appendText(text, "Modes up to must be a frequency between ");
        appendGeneral(text, kMinUpToHertz);
        appendText(text, " Hz and ");
        appendGeneral(text, kMaxUpToHertz);
        appendText(text, " Hz, such as 300");
        return m;
    }
    // The unit is found just as setRoomBox finds it, so the message names the one a bare number
    // would be read in.
    const char* symbol = unitOf(roomUnit(othersOf(room, box), shown)).symbol;
    char name[16] = {};
    std::strncat(name, kDimensionNames[box], sizeof name - 1);
    // Works only for a name that starts with a lower-case ASCII letter.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    appendText(text, name);
    appendText(text, " must be between ");
    appendGeneral(text, kMinRoomMeters);
    appendText(text, " m and ");
    appendGeneral(text, kMaxRoomMeters);
    appendText(text, " m: a number, in ");
    appendText(text, symbol);
    appendText(text, ", or one with");
    int lengthUnits = 0;
    for (const Unit& u : kUnits) {
        lengthUnits += !u.isDelay;
    }
    for (const Unit& u : kUnits) {
        if (!u.isDelay) {
            // The count falls to the units still to come: with four, 3 and 2 put a comma after the
            // symbol, 1 puts nothing, and 0 puts "or" before the last.
            appendText(text, --lengthUnits == 0 ? " or " : " ");
            appendText(text, u.symbol);
            appendText(text, lengthUnits > 1 ? "," : "");
        }
    }
    appendText(text, " after it, such as 5.5 or 18 ft");
    return m;
}

} // namespace wl
