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

constexpr long kMinSampleRate = 8000;
constexpr long kMaxSampleRate = 384000;
constexpr double kMinSpeed = 1, kMaxSpeed = 10000; // m/s

constexpr char kUsage[] =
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
    "\n"
    "  -r, --row=M            the row the frequencies are typed into, 1 (N) to 8\n"
    "  -u, --unit=UNIT        feet (default), inches, meters, centimeters or delay\n"
    "  -f, --format=FORMAT    text (default), csv, markdown or json\n"
    "  -s, --samples=RATE     also each delay in whole samples at RATE hertz\n"
    "                         (8000 to 384000), rounded half away from zero\n"
    "  -a, --as-typed         read each frequency as the dialog reads a box: its\n"
    "                         first 19 characters, a leading number, else 0\n"
    "  -t, --temperature=C    lengths in dry air at C degrees Celsius (-50 to\n"
    "                         60): 331.3 * sqrt(1 + C / 273.15) m/s\n"
    "  -H, --humidity=PERCENT with -t, in humid air (0 to 100 %, at 0 to 30 C),\n"
    "                         by the 1993 equation of J. Acoust. Soc. Am. 93, 2510\n"
    "                         with 400 ppm of CO2\n"
    "  -P, --pressure=KPA     with -t, at this pressure (75 to 102 kPa; default\n"
    "                         101.325), by the same equation\n"
    "  -c, --speed=SPEED      lengths at this speed of sound: 343m/s or 1125ft/s\n"
    "  -h, --help             this text\n"
    "  -V, --version          the version\n"
    "\n"
    "Without -t, -H, -P or -c the lengths are the dialog's: at 1130 ft/s, worked\n"
    "in single precision, with 0.31 m to the foot (not 0.3048), so that 1 Hz in\n"
    "inches reads 13560.001 in. With any of them the lengths are worked in double\n"
    "precision with the international foot of 0.3048 m: -c 1130ft/s gives the\n"
    "dialog's speed in SI lengths. A delay is the same in any air: the time of\n"
    "the wavelength is one period.\n"
    "\n"
    "Exit status: 0; 1 when a frequency was clamped (its table is still printed);\n"
    "2 for a usage error (nothing printed for a bad argument, and nothing after a\n"
    "bad line of standard input); 3 when standard output could not be written;\n"
    "4 when standard input could not be read.\n";

// Short options: in order, with frequencies returned as option 1 ("-"); a
// missing value as ':'.
constexpr char kShortOptions[] = "-:r:u:f:s:at:H:P:c:hV";
const option kLongOptions[] = {
    {"row", required_argument, nullptr, 'r'},      {"unit", required_argument, nullptr, 'u'},
    {"format", required_argument, nullptr, 'f'},   {"samples", required_argument, nullptr, 's'},
    {"as-typed", no_argument, nullptr, 'a'},       {"temperature", required_argument, nullptr, 't'},
    {"humidity", required_argument, nullptr, 'H'}, {"pressure", required_argument, nullptr, 'P'},
    {"speed", required_argument, nullptr, 'c'},    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},        {nullptr, 0, nullptr, 0},
};

const char* longName(int shortName) {
    for (const option* o = kLongOptions; o->name != nullptr; ++o) {
        if (o->val == shortName) {
            return o->name;
        }
    }
    return "";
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
    return metersPerSecond >= kMinSpeed && metersPerSecond <= kMaxSpeed;
}

template <int N> bool parseName(const char* text, const char* const (&names)[N], int& index) {
    for (int i = 0; i < N; ++i) {
        if (std::strcmp(text, names[i]) == 0) {
            index = i;
            return true;
        }
    }
    return false;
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
    for (const option* o = kLongOptions; o->name != nullptr; ++o) {
        matches += std::strncmp(o->name, name, length) == 0;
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

int badValue(int shortName, const char* value, const char* takes) {
    char option[32];
    std::snprintf(option, sizeof option, "--%s", longName(shortName));
    char message[160];
    std::snprintf(message, sizeof message, "%s takes %s, not '%%s'", option, takes);
    return usageError(message, shown(value, static_cast<int>(std::strlen(value))).text);
}

struct Given {
    bool temperature = false, humidity = false, pressure = false, speed = false;
};

// The air from the options given, or a usage error.
int settleAir(const Given& given, Air& air) {
    if (given.speed && (given.temperature || given.humidity || given.pressure)) {
        return usageError("--speed gives the speed itself: no --temperature, --humidity or"
                          " --pressure with it");
    }
    if ((given.humidity || given.pressure) && !given.temperature) {
        return usageError("--humidity and --pressure need --temperature");
    }
    char value[32];
    if (given.humidity || given.pressure) {
        air.model = AirModel::humid;
        if (!within(air.celsius, wl::kHumidMinCelsius, wl::kHumidMaxCelsius)) {
            std::snprintf(value, sizeof value, "%g", air.celsius);
            return usageError("--temperature %s: the humid-air equation holds from 0 to 30 C only",
                              value);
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

int takeValue(int option, const char* value, Options& options, Given& given) {
    long whole = 0;
    int index = 0;
    Air& air = options.air;
    switch (option) {
    case 'r':
        if (!parseWhole(value, 1, wl::kRowCount, whole)) {
            return badValue(option, value, "a row from 1 to 8");
        }
        options.row = static_cast<int>(whole);
        return -1;
    case 'u':
        if (!parseName(value, wl::kUnitNames, index)) {
            return badValue(option, value, "feet, inches, meters, centimeters or delay");
        }
        options.unit = static_cast<wl::DisplayUnit>(index);
        return -1;
    case 'f':
        if (!parseName(value, kFormatNames, index)) {
            return badValue(option, value, "text, csv, markdown or json");
        }
        options.format = static_cast<Format>(index);
        return -1;
    case 's':
        if (!parseWhole(value, kMinSampleRate, kMaxSampleRate, whole)) {
            return badValue(option, value, "a rate from 8000 to 384000 hertz");
        }
        options.sampleRate = whole;
        return -1;
    case 't':
        if (!parseNumber(value, air.celsius) ||
            !within(air.celsius, wl::kDryMinCelsius, wl::kDryMaxCelsius)) {
            return badValue(option, value, "degrees Celsius from -50 to 60");
        }
        given.temperature = true;
        return -1;
    case 'H':
        if (!parseNumber(value, air.humidityPercent) || !within(air.humidityPercent, 0, 100)) {
            return badValue(option, value, "a relative humidity from 0 to 100 percent");
        }
        given.humidity = true;
        return -1;
    case 'P':
        if (!parseNumber(value, air.kilopascals) ||
            !within(air.kilopascals, wl::kHumidMinKilopascals, wl::kHumidMaxKilopascals)) {
            return badValue(option, value,
                            "kilopascals from 75 to 102, where the humid-air equation holds");
        }
        given.pressure = true;
        return -1;
    case 'c':
        if (!parseSpeed(value, air.metersPerSecond)) {
            return badValue(option, value,
                            "a speed from 1 to 10000 m/s as 343m/s, or in ft/s as 1125ft/s");
        }
        given.speed = true;
        return -1;
    default:
        return usageError("unknown option");
    }
}

} // namespace

Shown shown(const char* text, int length) {
    Shown s;
    int at = 0;
    for (int i = 0; i < length && i < 40; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f && c != '\'' && c != '\\') {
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
    Given given;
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
        const int option = getopt_long(argc, argv, kShortOptions, kLongOptions, nullptr);
        if (option == -1) {
            break;
        }
        switch (option) {
        case 1:
            keep(optarg);
            break;
        case 'h':
            std::fputs(kUsage, stdout);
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
