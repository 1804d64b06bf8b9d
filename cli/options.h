// wavelength-table's command line: what its options set, read with
// getopt_long (the C library's on Linux, mingw-w64's for Windows) from the
// option table (option_table.h), and its frequencies.
#pragma once

#include "air/air.h"
#include "dialog/units.h"
#include "text/format.h"
#include "text/room_text.h"

namespace cli {

constexpr char kProgram[] = "wavelength-table";

// The exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitNotAsGiven = 1; // a table shows another frequency than the one given
constexpr int kExitUsage = 2;      // a bad option, value or frequency
constexpr int kExitWriteError = 3; // standard output could not be written
constexpr int kExitReadError = 4;  // standard input could not be read

// What a run does: print tables, or instead the delays of distances or a
// room's modes, or the help or the version.
enum class Action { tables, distances, room, help, version };

// Which wave of the fundamental --length gives: its divisor of the full wave.
struct WaveName {
    const char* name;
    int divisor;
};
inline constexpr WaveName kWaves[] = {{"full", 1}, {"half", 2}, {"quarter", 4}};
constexpr int kWaveCount = sizeof kWaves / sizeof kWaves[0];

struct Options {
    Action action = Action::tables;
    int row = 1; // the multiplier of the row the frequencies are typed into
    wl::DisplayUnit unit = wl::DisplayUnit::feet;
    wl::TextFormat format = wl::TextFormat::text;
    long sampleRate = 0; // 0: no sample columns
    bool asTyped = false;
    wl::AirAsked airAsked;
    const char* celsiusText = ""; // the temperature as given, for a message
    wl::Air air;                  // settled from airAsked once every option is read
    // The frequency texts, in order ("-" for standard input), and how many.
    char** frequencies = nullptr;
    int frequencyCount = 0;
    // The distances' texts, in order, each read with the unit's bare
    // distance unit (distance.h), and how many.
    char** distances = nullptr;
    int distanceCount = 0;
    // A room's lengths as given, and the highest mode listed.
    const char* roomText = nullptr;
    wl::RoomGiven room; // read once --unit is known
    double upTo = wl::kDefaultUpToHertz;
    bool upToGiven = false;
    // The length whose wave of that kind gives the fundamental, read in
    // --unit's length, or null.
    const char* lengthText = nullptr;
    wl::Distance length;
    int wave = 0; // of kWaves
    bool waveGiven = false, rowGiven = false;
};

// Whether frequencies are taken as given, in double precision (in a room's
// air), rather than as the dialog stores them.
inline bool asGiven(const Options& options) {
    return options.air.model != wl::AirModel::dialog && !options.asTyped;
}

// Reads the command line into options; the frequencies stay in argv, which
// it reorders. Returns -1 to go on, or the exit status (after --help,
// --version or a usage error, which it has printed).
int parseCommandLine(int argc, char** argv, Options& options);

// The text, cut short and with every byte but printable ASCII as \xNN (a
// space too at either end), for a message.
struct Shown {
    char text[4 * 40 + 4];
};
Shown shown(const char* text, int length);

// Prints "wavelength-table: MESSAGE (see wavelength-table --help)" on
// standard error; returns kExitUsage.
int usageError(const char* format, const char* a = "", const char* b = "");

} // namespace cli
