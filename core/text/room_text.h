// A room's modes as the command-line tool prints them and the page shows
// them, in every format: text and Markdown (the air's line, the room, the
// modes with their frequencies to thousandths of a hertz, then the bands),
// CSV (the modes, each with its band), JSON and JSON Lines (one object with
// numbers at a double's shortest text). A listing can run to a million
// modes: it is appended part by part to a text that hands each full buffer
// on (TextBuffer's flush), so that it comes out whole.
#pragma once

#include "air/air.h"
#include "room/room_given.h"
#include "room/room_modes.h"
#include "text/text_buffer.h"

namespace wl {

// The highest mode listed: its range and the default.
constexpr double kMinUpToHertz = 1, kMaxUpToHertz = 3000, kDefaultUpToHertz = 300;

struct RoomListing {
    RoomGiven given;
    double upTo = kDefaultUpToHertz;
    Air air; // the speed the modes are worked at (distanceAir's)
    const RoomMode* modes = nullptr;
    long count = 0;
    const ModeBand* bands = nullptr;
    int bandCount = 0;
    int indexWidth = 1; // the text's: the digits of the widest index
};

// Lists the given room's modes up to the listing's limit into `modes` and
// its bands into `bands`, ready to be written; false, listing nothing, for
// a room of more modes than `capacity`.
bool listRoom(RoomListing& listing, RoomMode* modes, long capacity, ModeBand* bands);

// The speed the modes of a room are worked at in this air: the one given,
// or for the dialog's its 1130 ft/s as a speed given.
double roomMetersPerSecond(const Air& air);

// A format's writer of a listing, in three parts: before the modes (the
// air's line where asked, in text and Markdown, and the room's, and the
// heading), mode i (one line, or one member of JSON's modes), and after
// them (the bands, in text, Markdown and JSON, and the end): each format's
// is named in format.h. The page copies the text and CSV only, and links
// no other.
struct RoomWriter {
    void (*head)(TextBuffer& out, const RoomListing& listing, bool airLine);
    void (*mode)(TextBuffer& out, const RoomListing& listing, long i);
    void (*end)(TextBuffer& out, const RoomListing& listing);
};

// The whole listing in that format: every mode up to the listing's count.
void appendRoom(TextBuffer& out, const RoomListing& listing, const RoomWriter& writer,
                bool airLine = true);

// The room's line, in two parts: "room 5.5 x 4.2 x 2.7 m", and
// "123 modes up to 300 Hz".
void appendRoomName(TextBuffer& out, const RoomGiven& given);
void appendModeCount(TextBuffer& out, long count, double upTo);
// A mode's indices, a separator between them ("1 0 2").
void appendModeOrder(TextBuffer& out, const RoomMode& mode, int dimensions, const char* separator);
// A mode's frequency as the text and the page write it: to thousandths.
struct ModeFrequencyText {
    char text[16];
};
ModeFrequencyText modeFrequencyText(double frequency);

} // namespace wl
