// Fuzzes a room as people write it: any text is read (or refused, naming a
// dimension it has) without fault, and a room read is written back as a
// text that reads as the same room, every length in its range; its modes up
// to a low limit are listed in order, each at or below the limit.
#include "room/room_given.h"
#include "room/room_modes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void finding(const char* text, std::size_t size, const char* what) {
    std::fprintf(stderr, "finding: \"%.*s\": %s\n", static_cast<int>(size), text, what);
    std::abort();
}

wl::RoomMode modes[4096];

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    char text[128];
    if (size >= sizeof text) {
        return 0;
    }
    std::memcpy(text, data, size);
    text[size] = '\0';
    wl::RoomGiven given;
    const wl::RoomReading read = wl::readRoom(text, wl::DisplayUnit::feet, given);
    if (read.dimension < 0 || read.dimension >= wl::kMaxRoomDimensions) {
        finding(text, size, "no such dimension");
    }
    if (read.reading != wl::DistanceReading::taken) {
        return 0;
    }
    wl::RoomGiven again;
    const wl::RoomText written = wl::roomText(given);
    if (wl::readRoom(written.text, wl::DisplayUnit::meters, again).reading !=
            wl::DistanceReading::taken ||
        again.dimensions != given.dimensions) {
        finding(text, size, "its text reads otherwise");
    }
    for (int i = 0; i < given.dimensions; ++i) {
        const double meters = given.room.meters[i];
        if (again.room.meters[i] != meters || !(meters >= wl::kMinRoomMeters) ||
            !(meters <= wl::kMaxRoomMeters + wl::kDistanceEndSlackMeters)) {
            finding(text, size, "a length out of its range, or read otherwise");
        }
    }
    const double upTo = 20; // a 1000 m room's modes up to 20 Hz at 343 m/s: a few thousand
    const long count = wl::listModes(given.room, 343, upTo, modes, 4096);
    for (long i = 0; i < count; ++i) {
        if (modes[i].frequency > upTo || (i > 0 && modes[i].frequency < modes[i - 1].frequency)) {
            finding(text, size, "modes past the limit or out of order");
        }
    }
    return 0;
}
