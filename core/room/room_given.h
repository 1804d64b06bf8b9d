// A room as people write it: one, two or three lengths joined by x (a pair
// of walls, a floor plan, a room), with one length unit's word after the
// last for them all (5.5x4.2x2.7m, 18x14x9ft, 5m), or after each
// (6.2ftx4.8ftx3.1m), or without one in the bare unit, as the command
// line's --room and the page's address take it; the page's boxes take one
// length each.
#pragma once

#include "air/distance.h"
#include "room/room_modes.h"

namespace wl {

// Its name, as the command line's long option and the page's address spell it.
constexpr char kRoomName[] = "room";
inline constexpr const char* kDimensionNames[kMaxRoomDimensions] = {"length", "width", "height"};

struct RoomGiven {
    int dimensions = 0;
    Distance lengths[kMaxRoomDimensions]; // as given, each in its unit
    Room room;                            // in meters
};

struct RoomReading {
    DistanceReading reading;
    int dimension; // the first not taken (0 for a text that is no room)
};

// Each length a decimal number as the air's values are read, without a
// sign, from kMinRoomMeters to kMaxRoomMeters in its unit; the room is set
// only when every length is taken.
RoomReading readRoom(const char* text, DisplayUnit bareUnit, RoomGiven& given);
// One length of a room.
DistanceReading readRoomLength(const char* text, DisplayUnit bareUnit, Distance& length);

// Whether every length is in one unit.
bool inOneUnit(const RoomGiven& given);

// The room as the address and the tool's JSON write it: "5.5x4.2x2.7m", or
// in several units each length with its own ("6.2ftx4.8ftx3.1m").
struct RoomText {
    char text[kMaxRoomDimensions * (sizeof Distance{}.number + longestSymbol() + 1)];
};
RoomText roomText(const RoomGiven& given);

} // namespace wl
