// The frequencies a rigid-walled room rings at: for lengths L, W and H
// (a pair of walls, a floor plan or a room) and whole p, q, r >= 0, not all
// zero,
//
//     f = c / 2 * sqrt((p / L)^2 + (q / W)^2 + (r / H)^2)
//
// axial with one index not zero, tangential with two, oblique with three;
// and the one-third-octave bands (base 10) they fall in, with the bands
// whose count falls below the band beneath them marked. The arithmetic is
// IEEE double, one rounding at each step, so that every build lists the
// same bits.
#pragma once

#include <cstdint>

namespace wl {

constexpr int kMaxRoomDimensions = 3;
constexpr double kMinRoomMeters = 0.1, kMaxRoomMeters = 1000;
// No list is made of more modes than this.
constexpr long kMaxListedModes = 1000000;

struct Room {
    int dimensions = 0;                     // 1, 2 or 3
    double meters[kMaxRoomDimensions] = {}; // each in [kMinRoomMeters, kMaxRoomMeters]
};

struct RoomMode {
    double frequency;                       // hertz
    std::int32_t order[kMaxRoomDimensions]; // p, q, r; 0 past the room's dimensions
};

enum class ModeKind { axial, tangential, oblique };
inline constexpr const char* kModeKindNames[] = {"axial", "tangential", "oblique"};

ModeKind kindOf(const RoomMode& mode);

// The mode's frequency at that speed of sound (m/s).
double modeFrequency(const Room& room, double speed,
                     const std::int32_t (&order)[kMaxRoomDimensions]);

// How many modes lie at or below upTo hertz, counted no further than past
// `limit`: limit + 1 means more than limit. It costs no memory, and time in
// proportion to the modes counted.
long countModes(const Room& room, double speed, double upTo, long limit);

// The highest whole frequency from 1 to upTo hertz at or below which at
// most `limit` modes lie: 0 when even 1 Hz holds more.
long highestWholeFitting(const Room& room, double speed, double upTo, long limit);
// The number of modes at or below upTo that the room's volume, surface and
// edges give (the asymptotic count): what a count past any limit is near.
double estimatedModeCount(const Room& room, double speed, double upTo);

// Writes the modes at or below upTo into `modes`, sorted by frequency, equal
// frequencies by their indices; returns how many, or -1 (and leaves `modes`
// partly written) when there are more than `capacity`.
long listModes(const Room& room, double speed, double upTo, RoomMode* modes, long capacity);

// A one-third-octave band: number n has the centre 1000 * 10^(n / 10) and
// its edges at 10^(+-1 / 20) of it; a mode at f is in it when low <= f < high.
struct ModeBand {
    int number;
    double centre, low, high;
    long modes;
    bool fewerThanBelow; // fewer modes than the band beneath it
};

double bandCentre(int number);
double bandLow(int number); // the band below's high
// The nominal name of the band's centre: "20", "31.5", "0.16".
struct BandName {
    char text[16];
};
BandName bandName(int number);

// The bands from the one that holds the first (lowest) mode up to the last
// that lies wholly at or below upTo, each with its count of the sorted
// modes; returns how many (0 for no modes, or when no band fits), at most
// `capacity`.
int modeBands(const RoomMode* modes, long count, double upTo, ModeBand* bands, int capacity);
// Room for the bands of any list: 0.1 Hz to 3000 Hz spans 45 bands.
constexpr int kMaxModeBands = 64;

} // namespace wl
