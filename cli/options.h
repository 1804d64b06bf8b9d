// wavelength-table's command line: its options, read with getopt_long (the
// C library's on Linux, mingw-w64's for Windows), and its frequencies.
#pragma once

#include "air.h"
#include "length_text.h"
#include "option_table.h"

namespace cli {

constexpr char kProgram[] = "wavelength-table";

// The exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitNotAsGiven = 1; // a table shows another frequency than the one given
constexpr int kExitUsage = 2;      // a bad option, value or frequency
constexpr int kExitWriteError = 3; // standard output could not be written
constexpr int kExitReadError = 4;  // standard input could not be read

// The speed of sound the lengths are worked at: the dialog's fixed 1130 ft/s
// (its texts, in single precision), or, in double precision, that of dry or
// humid air or a given speed.
enum class AirModel { dialog, dry, humid, given };

struct Air {
    AirModel model = AirModel::dialog;
    double celsius = 0;
    double humidityPercent = 0;
    double kilopascals = wl::kStandardKilopascals;
    double metersPerSecond = 0; // the speed worked at (the dialog's too)
};

struct Options {
    int row = 1; // the multiplier of the row the frequencies are typed into
    wl::DisplayUnit unit = wl::DisplayUnit::feet;
    Format format = Format::text;
    long sampleRate = 0; // 0: no sample columns
    bool asTyped = false;
    Air air;
    // The frequency texts, in order ("-" for standard input), and how many.
    char** frequencies = nullptr;
    int frequencyCount = 0;
};

// Whether frequencies are taken as given, in double precision (in a room's
// air), rather than as the dialog stores them.
inline bool asGiven(const Options& options) {
    return options.air.model != AirModel::dialog && !options.asTyped;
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
