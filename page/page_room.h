// A room beneath the air on the page: its length, width and height, each
// in its own box (one or two may be left empty: those given are the room's
// dimensions, in that order), each in its own unit, and the highest mode
// listed.
// The address holds them as the command line's options name them
// (room=5.5x4.2x2.7m&up-to=200), and the modes are listed as the tool
// lists them, in the page's air.
#pragma once

#include "page_air.h"
#include "room/room_given.h"
#include "text/room_text.h"

namespace wl {

// The highest mode's name, as the command line's long option and the
// address spell it.
constexpr char kUpToName[] = "up-to";
// At most this many modes are listed on the page; the tool lists them all.
constexpr long kPageListedModes = 2000;
// The box of the highest mode, after the room's lengths' boxes.
constexpr int kUpToBox = kMaxRoomDimensions;

struct PageRoom {
    bool has[kMaxRoomDimensions] = {};
    Distance lengths[kMaxRoomDimensions] = {};
    double upTo = kDefaultUpToHertz;
    char upToText[kGivenSize] = {}; // as given; empty for the default
};

// The room the lengths given make; false when none is given.
bool roomOf(const PageRoom& room, RoomGiven& given);
// The unit a length without a symbol is in: the room's first length's,
// where it has one, else the one a distance is read in beside the unit
// shown; and the unit of a box's length, or that for an empty box.
DisplayUnit roomUnit(const PageRoom& room, DisplayUnit shown);
DisplayUnit boxUnit(const PageRoom& room, int box, DisplayUnit shown);

// Sets a box's value from its text (empty: none, or the default limit);
// a value it does not take changes nothing. A length with a unit's word is
// in that unit, a bare one in the room's.
enum class RoomProblem { none, outOfRange, unreadable };
RoomProblem setRoomBox(PageRoom& room, int box, const char* text, DisplayUnit shown);
// The box's value as it shows it: a length's number (its unit is beside
// it), the limit as given or the default.
struct RoomBoxText {
    char text[kGivenSize];
};
RoomBoxText roomBoxText(const PageRoom& room, int box);

// The room as the address writes it ("5.5x4.2x2.7m"), read into the first
// boxes; false, leaving the room alone, for a text that is no room.
bool setRoomText(PageRoom& room, const char* text, DisplayUnit shown);

// What a box takes, for the message a value it does not take brings: a
// length in the unit a bare one typed there is in.
PartMessage roomMessage(const PageRoom& room, int box, DisplayUnit shown);

} // namespace wl
