// Reading wavelength-table's command line with getopt_long, and its help (options.h).
#include "options.h"

#include "air/distance.h"
#include "dialog/frequency_entry.h"
#include "dialog/harmonic_table.h"
#include "numbers/decimal_reader.h"
#include "option_table.h"
#include "option_text.h"
#include "version.h"

#include <getopt.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace cli {

namespace {

// (Its numbers filled in as the option table's texts are.)
constexpr char kUsageStart[] =
    "Usage: wavelength-table [OPTION]... [FREQUENCY]...\n"
    "  or:  wavelength-table --distance=LENGTH... [OPTION]...\n"
    "  or:  wavelength-table --room=DIMENSIONS [--up-to=HZ] [OPTION]...\n"
    "  or:  wavelength-table --length=LENGTH [--wave=WAVE] [OPTION]...\n"
    "Prints the full, half and quarter wavelength of sound, or its delay, for a\n"
    "fundamental N and its harmonics N * 2 ... N * 8, as the dialog shows them;\n"
    "or, with -d, the time sound takes over each distance given; or, with -R,\n"
    "the frequencies a room rings at, its modes, up to {max-modes} of them.\n"
    "\n"
    "FREQUENCY is a decimal number of at most {box} characters (an optional sign,\n"
    "digits with an optional point, an optional exponent after e, E, d or D),\n"
    "taken as the dialog takes one typed into row M: a value outside the row's\n"
    "range is clamped into it, with the dialog's message on standard error.\n"
    "Several may be given, and - reads more from standard input, one a line,\n"
    "where blank lines, spaces and tabs around a frequency, a # and all after\n"
    "it, and a byte order mark at the start are skipped.\n"
    "Default: {start} in row N.\n"
    "\n";

// (The same.)
constexpr char kUsageEnd[] =
    "\n"
    "Without -t, -H, -P or -c the lengths are the dialog's: at {dialog-speed} ft/s, worked\n"
    "in single precision, with {dialog-foot} m to the foot (not {foot}), so that 1 Hz in\n"
    "inches reads {one-hertz-inches}, and the dialog stores whole hertz. With any of\n"
    "them (and no -a) a frequency is the number given, and the lengths are\n"
    "worked in double precision with the international foot of {foot} m:\n"
    "-c {dialog-speed}ft/s gives the dialog's speed in SI lengths. A delay is the same in\n"
    "any air: the time of the wavelength is one period.\n"
    "\n"
    "Exit status: 0; 1 when a table shows another frequency than the one given\n"
    "(clamped; or, without -a, stored otherwise by the dialog), its table still\n"
    "printed;\n"
    "2 for a usage error (nothing printed for a bad argument, and no table after\n"
    "a bad line of standard input); 3 when standard output could not be written;\n"
    "4 when standard input could not be read.\n";

// Where --help's texts begin.
constexpr int kHelpColumn = 25;

// --help's lines are at most this wide; a longer one is broken at spaces.
constexpr int kHelpWidth = 80 - kHelpColumn;

// The next line of a paragraph: up to its '\n', or up to the last space
// that keeps it within the width.
int lineLength(const char* text) {
    const int length = static_cast<int>(std::strcspn(text, "\n"));
    if (length <= kHelpWidth) {
        return length;
    }
    int fits = kHelpWidth;
    while (fits > 0 && text[fits] != ' ') {
        --fits;
    }
    return fits > 0 ? fits : length;
}

void printHelp() {
    std::fputs(filled(kUsageStart).text, stdout);
    for (const OptionEntry& entry : kOptionTable) {
        char names[64];
        const int length =
            std::snprintf(names, sizeof names, "  -%c, --%s%s%s", entry.letter, entry.name,
                          entry.placeholder ? "=" : "", entry.placeholder ? entry.placeholder : "");
        const OptionText help = optionText(entry, Said::help);
        const char* line = help.text;
        for (bool first = true; *line != '\0'; first = false) {
            const int count = lineLength(line);
            const bool apart = length + 2 > kHelpColumn; // two spaces at least
            if (first && !apart) {
                std::printf("%-*s%.*s\n", kHelpColumn, names, count, line);
            } else {
                if (first) {
                    std::printf("%s\n", names);
                }
                std::printf("%*s%.*s\n", kHelpColumn, "", count, line);
            }
            line += count;
            line += *line == '\n' || *line == ' ';
        }
    }
    std::fputs(filled(kUsageEnd).text, stdout);
}

// getopt_long's tables, made from the option table: in order, with
// frequencies returned as option 1 ("-"), and a missing value as ':'.
struct GetoptTables {
    char shortOptions[3 + 2 * kOptionCount];
    option longOptions[kOptionCount + 1];
};
GetoptTables getoptTables() {
    GetoptTables tables{};
    int at = 0;
    tables.shortOptions[at++] = '-';
    tables.shortOptions[at++] = ':';
    for (int i = 0; i < kOptionCount; ++i) {
        const OptionEntry& entry = kOptionTable[i];
        const bool takesValue = entry.value != Value::none;
        tables.shortOptions[at++] = entry.letter;
        if (takesValue) {
            tables.shortOptions[at++] = ':';
        }
        tables.longOptions[i] = {entry.name, takesValue ? required_argument : no_argument, nullptr,
                                 entry.letter};
    }
    tables.shortOptions[at] = '\0';
    tables.longOptions[kOptionCount] = {nullptr, 0, nullptr, 0};
    return tables;
}

const char* longName(int letter) {
    const OptionEntry* entry = optionOf(letter);
    return entry != nullptr ? entry->name : "";
}

// A name or symbol of the option's, or a prefix of one name alone.
bool parseName(const char* text, const ValueNames& names, int& index) {
    int prefixOf = -1, prefixes = 0;
    const std::size_t length = std::strlen(text);
    for (int i = 0; i < names.count; ++i) {
        if (std::strcmp(text, names.name(i)) == 0 ||
            (names.symbol != nullptr && std::strcmp(text, names.symbol(i)) == 0)) {
            index = i;
            return true;
        }
        if (length > 0 && std::strncmp(text, names.name(i), length) == 0) {
            prefixOf = i;
            ++prefixes;
        }
    }
    index = prefixOf;
    return prefixes == 1;
}

bool within(double value, double minimum, double maximum) {
    return value >= minimum && value <= maximum;
}

// An argument such as -5 or -.5 is a (negative) frequency, not an option.
bool isNegativeNumber(const char* argument) {
    return argument[0] == '-' && ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == '.');
}

// How many long options begin with this name: 0 unknown, 1 a prefix of
// one, more ambiguous.
int longMatches(const char* argument) {
    const char* name = argument + 2;
    const std::size_t length = std::strcspn(name, "=");
    int matches = 0;
    for (const OptionEntry& entry : kOptionTable) {
        matches += std::strncmp(entry.name, name, length) == 0;
    }
    return matches;
}

int badOption(const char* argument, int shortName) {
    if (argument[0] != '-' || argument[1] != '-') {
        const char option[] = {'-', static_cast<char>(shortName)};
        return usageError("unknown option '%s'", shown(option, 2).text);
    }
    const Shown name = shown(argument, static_cast<int>(std::strcspn(argument, "=")));
    const int matches = longMatches(argument);
    if (matches > 1) {
        return usageError("ambiguous option '%s'", name.text);
    }
    if (matches == 1) {
        return usageError("option '%s' takes no value", name.text);
    }
    return usageError("unknown option '%s'", name.text);
}

int badValue(const OptionEntry& entry, const char* value) {
    char takes[sizeof(OptionText) + 64];
    std::snprintf(takes, sizeof takes, "--%s takes %s", entry.name, takesText(entry).text);
    return usageError("%s, not '%s'", takes,
                      shown(value, static_cast<int>(std::strlen(value))).text);
}

// The air the options asked for, or a usage error that says why there is none.
int settleAir(Options& options) {
    switch (wl::settleAir(options.airAsked, options.air)) {
    case wl::AirProblem::none:
        return -1;
    case wl::AirProblem::speedWithAir:
        return usageError("--speed gives the speed itself: no --temperature, --humidity or"
                          " --pressure with it");
    case wl::AirProblem::humidWithoutCelsius:
        return usageError("--humidity and --pressure need --temperature");
    case wl::AirProblem::humidOutsideItsRange:
        break;
    }
    char holds[64];
    std::snprintf(holds, sizeof holds, "from %g to %g C only", wl::kHumidMinCelsius,
                  wl::kHumidMaxCelsius);
    const char* celsius = options.celsiusText;
    return usageError("--temperature %s: the humid-air equation holds %s",
                      shown(celsius, static_cast<int>(std::strlen(celsius))).text, holds);
}

// Each distance, in --unit's length where it names none, within its range.
int readDistances(const Options& options, const OptionEntry& entry) {
    for (int i = 0; i < options.distanceCount; ++i) {
        wl::Distance distance;
        const char* text = options.distances[i];
        if (wl::readDistance(text, wl::bareDistanceUnit(options.unit), distance) !=
            wl::DistanceReading::taken) {
            return badValue(entry, text);
        }
    }
    return -1;
}

// The room's lengths and the length of --length, in --unit's length where
// they name none, within their range.
int readLengths(Options& options, const OptionEntry* roomOption, const OptionEntry* lengthOption) {
    const wl::DisplayUnit bare = wl::bareDistanceUnit(options.unit);
    if (roomOption != nullptr) {
        const wl::RoomReading read = wl::readRoom(options.roomText, bare, options.room);
        if (read.reading != wl::DistanceReading::taken) {
            char message[sizeof(OptionText) + sizeof(Shown) + 64];
            std::snprintf(
                message, sizeof message, "--%s takes %s: its %s is not one, in '%s'",
                roomOption->name, takesText(*roomOption).text, wl::kDimensionNames[read.dimension],
                shown(options.roomText, static_cast<int>(std::strlen(options.roomText))).text);
            return usageError("%s", message);
        }
    }
    if (lengthOption != nullptr && wl::readRoomLength(options.lengthText, bare, options.length) !=
                                       wl::DistanceReading::taken) {
        return badValue(*lengthOption, options.lengthText);
    }
    return -1;
}

// What a room or a length cannot be given with.
int roomAndLengthAlone(const Options& options, const char* frequency, int distances) {
    const char* first = frequency != nullptr ? frequency : "";
    const Shown named = shown(first, static_cast<int>(std::strlen(first)));
    if (options.roomText != nullptr) {
        if (distances > 0 || options.lengthText != nullptr) {
            return usageError("--room lists modes: no --distance or --length with it");
        }
        if (frequency != nullptr) {
            return usageError("--room lists modes, not tables: no frequency with it, not '%s'",
                              named.text);
        }
        // What only a table has.
        const char* tableOnly = options.rowGiven          ? "--row"
                                : options.asTyped         ? "--as-typed"
                                : options.sampleRate != 0 ? "--samples"
                                                          : nullptr;
        if (tableOnly != nullptr) {
            return usageError("--room lists modes, not tables: no %s with it", tableOnly);
        }
    } else if (options.upToGiven) {
        return usageError("--up-to needs --room");
    }
    if (options.lengthText != nullptr) {
        if (distances > 0) {
            return usageError("--length gives a table: no --distance with it");
        }
        if (frequency != nullptr) {
            return usageError("--length gives the frequency: no frequency with it, not '%s'",
                              named.text);
        }
        if (options.rowGiven) {
            return usageError("--length gives the fundamental, in row N: no --row with it");
        }
    } else if (options.waveGiven) {
        return usageError("--wave needs --length");
    }
    return -1;
}

// The option's value, read by its kind and within its range.
bool readValue(const OptionEntry& entry, const char* value, Reading& r) {
    r = Reading{value, 0, 0, 0, {}};
    switch (entry.value) {
    case Value::whole:
        return wl::readWhole(value, static_cast<long>(entry.minimum),
                             static_cast<long>(entry.maximum), r.whole);
    case Value::number:
        return wl::readNumber(value, r.number) && within(r.number, entry.minimum, entry.maximum);
    case Value::speed:
        return wl::readSpeed(value, r.number) && within(r.number, entry.minimum, entry.maximum);
    case Value::temperature:
        return wl::readTemperature(value, r.temperature) &&
               within(r.temperature.celsius, entry.minimum, entry.maximum);
    case Value::name:
        return parseName(value, *entry.names, r.index);
    case Value::distance: // read once --unit is known: a bare length is in its unit's
    case Value::length:
    case Value::room:
    case Value::none:
        break;
    }
    return true;
}

} // namespace

Shown shown(const char* text, int length) {
    Shown s;
    int at = 0;
    for (int i = 0; i < length && i < 40; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool printable = c >= 0x20 && c < 0x7f && c != '\'' && c != '\\';
        const bool spaceAtAnEnd = c == ' ' && (i == 0 || i == length - 1);
        if (printable && !spaceAtAnEnd) {
            s.text[at++] = static_cast<char>(c);
        } else {
            at += std::snprintf(s.text + at, sizeof s.text - at, "\\x%02x", c);
        }
    }
    if (length > 40) {
        at += std::snprintf(s.text + at, sizeof s.text - at, "...");
    }
    s.text[at] = '\0';
    return s;
}

int usageError(const char* format, const char* a, const char* b) {
    std::fprintf(stderr, "%s: ", kProgram);
    std::fprintf(stderr, format, a, b);
    std::fprintf(stderr, " (see %s --help)\n", kProgram);
    return kExitUsage;
}

int parseCommandLine(int argc, char** argv, Options& options) {
    // The frequencies, or the distances, are gathered at the front of argv,
    // in order, as they come; getopt, told to keep the order, never looks
    // back at them. Both at once are a usage error.
    int count = 0, distances = 0;
    const char* frequency = nullptr; // the first, for that message
    const OptionEntry* distanceOption = nullptr;
    const OptionEntry* roomOption = nullptr;
    const OptionEntry* lengthOption = nullptr;
    const auto keep = [&](char* text) { argv[1 + count++] = text; };
    const auto keepFrequency = [&](char* text) {
        frequency = frequency != nullptr ? frequency : text;
        keep(text);
    };
    const GetoptTables tables = getoptTables();
    opterr = 0;
    for (;;) {
        // A negative number is a frequency, not an option; so is "-", which
        // musl's getopt_long takes for their end.
        if (optind < argc &&
            (isNegativeNumber(argv[optind]) || std::strcmp(argv[optind], "-") == 0)) {
            keepFrequency(argv[optind++]);
            continue;
        }
        const int at = optind;
        const int option =
            getopt_long(argc, argv, tables.shortOptions, tables.longOptions, nullptr);
        if (option == -1) {
            break;
        }
        if (option == 1) {
            keepFrequency(optarg);
            continue;
        }
        if (option == ':') {
            // (mingw-w64's getopt_long says ':' also for a value given to an
            // option that takes none, where glibc's says '?'.)
            const char* argument = argv[at < argc ? at : argc - 1];
            if (argument[0] == '-' && argument[1] == '-' && std::strchr(argument, '=')) {
                return badOption(argument, optopt);
            }
            char name[32];
            std::snprintf(name, sizeof name, "--%s", longName(optopt));
            return usageError("%s needs a value", name);
        }
        const OptionEntry* entry = optionOf(option);
        if (entry == nullptr) { // '?'
            return badOption(argv[at < argc ? at : argc - 1], optopt);
        }
        Reading reading;
        if (!readValue(*entry, optarg, reading)) {
            return badValue(*entry, optarg);
        }
        entry->set(options, reading);
        if (entry->value == Value::distance) {
            distanceOption = entry;
            keep(optarg);
            ++distances;
        }
        roomOption = entry->value == Value::room ? entry : roomOption;
        lengthOption = entry->value == Value::length ? entry : lengthOption;
        if (options.action == Action::help) {
            printHelp();
            return kExitOk;
        }
        if (options.action == Action::version) {
            std::printf("%s %s\n", kProgram, WL_VERSION_DOTS);
            return kExitOk;
        }
    }
    for (int i = optind; i < argc; ++i) { // after "--"
        keepFrequency(argv[i]);
    }
    const int alone = roomAndLengthAlone(options, frequency, distances);
    if (alone >= 0) {
        return alone;
    }
    if (roomOption != nullptr || lengthOption != nullptr) {
        const int air = settleAir(options);
        return air >= 0 ? air : readLengths(options, roomOption, lengthOption);
    }
    if (distances > 0 && frequency != nullptr) {
        return usageError("--distance prints delays, not tables: no frequency with it, not '%s'",
                          shown(frequency, static_cast<int>(std::strlen(frequency))).text);
    }
    if (distances > 0) {
        options.distances = argv + 1;
        options.distanceCount = distances;
        const int air = settleAir(options);
        return air >= 0 ? air : readDistances(options, *distanceOption);
    }
    int standardInputs = 0;
    for (int i = 0; i < count; ++i) {
        standardInputs += std::strcmp(argv[1 + i], "-") == 0;
    }
    if (standardInputs > 1) {
        return usageError("standard input (-) can be read only once");
    }
    options.frequencies = argv + 1;
    options.frequencyCount = count;
    return settleAir(options);
}

} // namespace cli
