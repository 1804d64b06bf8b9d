#include "options.h"

#include "decimal_reader.h"
#include "frequency_entry.h"
#include "harmonic_table.h"
#include "version.h"

#include <getopt.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace cli {

namespace {

constexpr char kUsageStart[] =
    "Usage: wavelength-table [OPTION]... [FREQUENCY]...\n"
    "Prints the full, half and quarter wavelength of sound, or its delay, for a\n"
    "fundamental N and its harmonics N * 2 ... N * 8, as the dialog shows them.\n"
    "\n"
    "FREQUENCY is a decimal number of at most 19 characters (an optional sign,\n"
    "digits with an optional point, an optional exponent after e, E, d or D),\n"
    "taken as the dialog takes one typed into row M: a value outside the row's\n"
    "range is clamped into it, with the dialog's message on standard error.\n"
    "Several may be given, and - reads more from standard input, one a line.\n"
    "Default: 100 in row N.\n"
    "\n";

constexpr char kUsageEnd[] =
    "\n"
    "Without -t, -H, -P or -c the lengths are the dialog's: at 1130 ft/s, worked\n"
    "in single precision, with 0.31 m to the foot (not 0.3048), so that 1 Hz in\n"
    "inches reads 13560.001 in, and the dialog stores whole hertz. With any of\n"
    "them (and no -a) a frequency is the number given, and the lengths are\n"
    "worked in double precision with the international foot of 0.3048 m:\n"
    "-c 1130ft/s gives the dialog's speed in SI lengths. A delay is the same in\n"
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

// "1 to 8", an option's range as --help and its value errors say it.
struct RangeText {
    char text[48];
};
RangeText rangeOf(const OptionEntry& entry) {
    RangeText range;
    std::snprintf(range.text, sizeof range.text, "%g to %g", entry.minimum, entry.maximum);
    return range;
}

// The text with each "@" replaced by the option's range.
struct Filled {
    char text[256];
};
Filled filled(const char* text, const OptionEntry& entry) {
    Filled out;
    const RangeText range = rangeOf(entry);
    std::size_t at = 0;
    for (const char* c = text; *c != '\0' && at + sizeof range.text < sizeof out.text; ++c) {
        if (*c == '@') {
            const std::size_t length = std::strlen(range.text);
            std::memcpy(out.text + at, range.text, length);
            at += length;
        } else {
            out.text[at++] = *c;
        }
    }
    out.text[at] = '\0';
    return out;
}

void printHelp() {
    std::fputs(kUsageStart, stdout);
    for (const OptionEntry& entry : kOptionTable) {
        char names[64];
        const int length =
            std::snprintf(names, sizeof names, "  -%c, --%s%s%s", entry.letter, entry.name,
                          entry.placeholder ? "=" : "", entry.placeholder ? entry.placeholder : "");
        const Filled help = filled(entry.help, entry);
        const char* line = help.text;
        for (bool first = true; *line != '\0'; first = false) {
            const int lineLength = static_cast<int>(std::strcspn(line, "\n"));
            const bool apart = length + 2 > kHelpColumn; // two spaces at least
            if (first && !apart) {
                std::printf("%-*s%.*s\n", kHelpColumn, names, lineLength, line);
            } else {
                if (first) {
                    std::printf("%s\n", names);
                }
                std::printf("%*s%.*s\n", kHelpColumn, "", lineLength, line);
            }
            line += lineLength + (line[lineLength] == '\n');
        }
    }
    std::fputs(kUsageEnd, stdout);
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
    const OptionEntry* entry = optionOf(static_cast<char>(letter));
    return entry != nullptr ? entry->name : "";
}

// A whole decimal number within the bounds, and nothing else.
bool parseWhole(const char* text, long minimum, long maximum, long& value) {
    long parsed = 0;
    const char* p = text;
    for (; *p >= '0' && *p <= '9'; ++p) {
        parsed = parsed * 10 + (*p - '0');
        if (parsed > maximum) {
            return false;
        }
    }
    if (p == text || *p != '\0' || parsed < minimum) {
        return false;
    }
    value = parsed;
    return true;
}

// A finite decimal number, read whole; `rest` gets what follows it when
// given, else nothing may.
bool parseNumber(const char* text, double& value, const char** rest = nullptr) {
    if (*text == ' ' || (*text >= '\t' && *text <= '\r')) {
        return false;
    }
    const wl::DecimalReading reading = wl::readDecimal(text);
    if (reading.end == text || !std::isfinite(reading.value)) {
        return false;
    }
    if (rest != nullptr) {
        *rest = reading.end;
    } else if (*reading.end != '\0') {
        return false;
    }
    value = reading.value;
    return true;
}

// 343m/s or 1125ft/s, as meters per second.
bool parseSpeed(const char* text, double& metersPerSecond) {
    double value = 0;
    const char* unit = nullptr;
    if (!parseNumber(text, value, &unit)) {
        return false;
    }
    if (std::strcmp(unit, "m/s") == 0) {
        metersPerSecond = value;
    } else if (std::strcmp(unit, "ft/s") == 0) {
        metersPerSecond = value * wl::kMetersPerFoot;
    } else {
        return false;
    }
    return true;
}

// A name or symbol of the option's, or a prefix of one name alone.
bool parseName(const char* text, const OptionEntry& entry, int& index) {
    int prefixOf = -1, prefixes = 0;
    const std::size_t length = std::strlen(text);
    for (int i = 0; i < entry.nameCount; ++i) {
        if (std::strcmp(text, entry.names[i]) == 0 ||
            (entry.symbols != nullptr && std::strcmp(text, entry.symbols[i]) == 0)) {
            index = i;
            return true;
        }
        if (length > 0 && std::strncmp(text, entry.names[i], length) == 0) {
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
    char takes[320];
    std::snprintf(takes, sizeof takes, "--%s takes %s", entry.name,
                  filled(entry.takes, entry).text);
    return usageError("%s, not '%s'", takes,
                      shown(value, static_cast<int>(std::strlen(value))).text);
}

// Which of the air's options were given; the temperature as its text.
struct AirGiven {
    bool temperature = false, humidity = false, pressure = false, speed = false;
    const char* celsius = "";
};

// The air from the options given, or a usage error.
int settleAir(const AirGiven& given, Air& air) {
    if (given.speed && (given.temperature || given.humidity || given.pressure)) {
        return usageError("--speed gives the speed itself: no --temperature, --humidity or"
                          " --pressure with it");
    }
    if ((given.humidity || given.pressure) && !given.temperature) {
        return usageError("--humidity and --pressure need --temperature");
    }
    if (given.humidity || given.pressure) {
        air.model = AirModel::humid;
        if (!within(air.celsius, wl::kHumidMinCelsius, wl::kHumidMaxCelsius)) {
            char holds[64];
            std::snprintf(holds, sizeof holds, "from %g to %g C only", wl::kHumidMinCelsius,
                          wl::kHumidMaxCelsius);
            return usageError(
                "--temperature %s: the humid-air equation holds %s",
                shown(given.celsius, static_cast<int>(std::strlen(given.celsius))).text, holds);
        }
        air.metersPerSecond = wl::humidAirSpeed(air.celsius, air.humidityPercent, air.kilopascals);
    } else if (given.temperature) {
        air.model = AirModel::dry;
        air.metersPerSecond = wl::dryAirSpeed(air.celsius);
    } else if (given.speed) {
        air.model = AirModel::given;
    } else {
        air.model = AirModel::dialog;
        // The dialog's 1130 ft/s (its speed factor is in thousandths of a foot).
        air.metersPerSecond = static_cast<double>(wl::kSpeedFactor) / 1000 * wl::kMetersPerFoot;
    }
    return -1;
}

// The option's value, read by its kind and within its range.
struct Reading {
    bool valid = false;
    long whole = 0;
    double number = 0;
    int index = 0;
};
Reading readValue(const OptionEntry& entry, const char* value) {
    Reading r;
    switch (entry.value) {
    case Value::whole:
        r.valid = parseWhole(value, static_cast<long>(entry.minimum),
                             static_cast<long>(entry.maximum), r.whole);
        break;
    case Value::number:
        r.valid = parseNumber(value, r.number) && within(r.number, entry.minimum, entry.maximum);
        break;
    case Value::speed:
        r.valid = parseSpeed(value, r.number) && within(r.number, entry.minimum, entry.maximum);
        break;
    case Value::name:
        r.valid = parseName(value, entry, r.index);
        break;
    case Value::none:
        break;
    }
    return r;
}

int takeValue(int letter, const char* value, Options& options, AirGiven& given) {
    const OptionEntry* entry = optionOf(static_cast<char>(letter));
    if (entry == nullptr) {
        return usageError("unknown option");
    }
    const Reading r = readValue(*entry, value);
    if (!r.valid) {
        return badValue(*entry, value);
    }
    Air& air = options.air;
    switch (letter) {
    case 'r':
        options.row = static_cast<int>(r.whole);
        break;
    case 'u':
        options.unit = static_cast<wl::DisplayUnit>(r.index);
        break;
    case 'f':
        options.format = static_cast<Format>(r.index);
        break;
    case 's':
        options.sampleRate = r.whole;
        break;
    case 't':
        air.celsius = r.number;
        given.temperature = true;
        given.celsius = value;
        break;
    case 'H':
        air.humidityPercent = r.number;
        given.humidity = true;
        break;
    case 'P':
        air.kilopascals = r.number;
        given.pressure = true;
        break;
    case 'c':
        air.metersPerSecond = r.number;
        given.speed = true;
        break;
    default:
        return usageError("unknown option");
    }
    return -1;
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
    // The frequencies are gathered at the front of argv, in order, as they
    // come; getopt, told to keep the order, never looks back at them.
    int count = 0;
    const auto keep = [&](char* frequency) { argv[1 + count++] = frequency; };
    static const GetoptTables tables = getoptTables();
    AirGiven given;
    opterr = 0;
    for (;;) {
        // A negative number is a frequency, not an option; so is "-", which
        // musl's getopt_long (the WebAssembly build's) takes for their end.
        if (optind < argc &&
            (isNegativeNumber(argv[optind]) || std::strcmp(argv[optind], "-") == 0)) {
            keep(argv[optind++]);
            continue;
        }
        const int at = optind;
        const int option =
            getopt_long(argc, argv, tables.shortOptions, tables.longOptions, nullptr);
        if (option == -1) {
            break;
        }
        switch (option) {
        case 1:
            keep(optarg);
            break;
        case 'h':
            printHelp();
            return kExitOk;
        case 'V':
            std::printf("%s %s\n", kProgram, WL_VERSION_DOTS);
            return kExitOk;
        case 'a':
            options.asTyped = true;
            break;
        case ':': {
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
        case '?':
            return badOption(argv[at < argc ? at : argc - 1], optopt);
        default: {
            const int status = takeValue(option, optarg, options, given);
            if (status >= 0) {
                return status;
            }
        }
        }
    }
    for (int i = optind; i < argc; ++i) { // after "--"
        keep(argv[i]);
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
    return settleAir(given, options.air);
}

} // namespace cli
