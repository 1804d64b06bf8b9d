// wavelength-table: prints the table the dialog shows, for scripts and for
// copying into documents, from the same core code.
#include "frequency_entry.h"
#include "harmonic_table.h"
#include "length_text.h"
#include "version.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using wl::DisplayUnit;

constexpr char kProgram[] = "wavelength-table";
constexpr long kMinSampleRate = 8000;
constexpr long kMaxSampleRate = 384000;

constexpr char kUsage[] =
    "Usage: wavelength-table [FREQUENCY] [--row M] [--unit UNIT] [--format FORMAT]\n"
    "                        [--samples RATE]\n"
    "Prints the full, half and quarter wavelength of sound in air (1130 ft/s) for a\n"
    "fundamental N and its harmonics N * 2 ... N * 8, as the dialog shows them.\n"
    "\n"
    "FREQUENCY is taken as the dialog takes a frequency typed into the row with\n"
    "multiplier M: its first 19 characters are read as a decimal number (d or D\n"
    "may mark the exponent), and a value outside the row's range is clamped into\n"
    "it with a message on standard error. Default: 100 in row N.\n"
    "\n"
    "  --row M           the row the frequency is typed into, 1 (N) to 8 (N * 8)\n"
    "  --unit UNIT       feet (default), inches, meters, centimeters or delay\n"
    "  --format FORMAT   text (default), csv (RFC 4180), markdown or json\n"
    "  --samples RATE    also the delay of each cell in samples at RATE hertz\n"
    "                    (8000 to 384000), rounded to the nearest whole sample,\n"
    "                    halves away from zero\n"
    "  --help            this text\n"
    "  --version         the version\n"
    "\n"
    "Exit status: 0, or 1 when the frequency was clamped (the table is still\n"
    "printed), or 2 for a usage error.\n";

enum class Format { text, csv, markdown, json };

struct Options {
    const char* frequency = "100";
    int row = 1;
    DisplayUnit unit = DisplayUnit::feet;
    Format format = Format::text;
    long sampleRate = 0; // 0: no sample columns
};

struct Named {
    const char* name;
    int value;
};
constexpr Named kFormats[] = {{"text", 0}, {"csv", 1}, {"markdown", 2}, {"json", 3}};
constexpr const char* kCellNames[] = {"full wave length", "1/2 wave length", "1/4 wave length"};
constexpr const char* kJsonCells[] = {"full", "half", "quarter"};
constexpr const char* kSampleNames[] = {"full samples", "1/2 samples", "1/4 samples"};

int usageError(const char* format, const char* what, const char* value = "") {
    std::fprintf(stderr, "%s: ", kProgram);
    std::fprintf(stderr, format, what, value);
    std::fprintf(stderr, " (see %s --help)\n", kProgram);
    return 2;
}

bool parseUnit(const char* text, DisplayUnit& unit) {
    for (int i = 0; i < wl::kUnitCount; ++i) {
        if (std::strcmp(text, wl::kUnitNames[i]) == 0) {
            unit = static_cast<DisplayUnit>(i);
            return true;
        }
    }
    return false;
}

bool parseNamed(const char* text, const Named* names, int count, int& value) {
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(text, names[i].name) == 0) {
            value = names[i].value;
            return true;
        }
    }
    return false;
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

bool isOption(const char* argument) {
    return argument[0] == '-' &&
           (argument[1] == '-' || (argument[1] >= 'a' && argument[1] <= 'z') ||
            (argument[1] >= 'A' && argument[1] <= 'Z'));
}

// Returns -1 to go on, or the exit status.
int parseOptions(int argc, char** argv, Options& options) {
    bool haveFrequency = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (optionsEnded || !isOption(argument)) {
            if (haveFrequency) {
                return usageError("a second frequency '%s'", argument);
            }
            options.frequency = argument;
            haveFrequency = true;
            continue;
        }
        if (std::strcmp(argument, "--") == 0) {
            optionsEnded = true;
            continue;
        }
        if (std::strcmp(argument, "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argument, "--version") == 0) {
            std::printf("%s %s\n", kProgram, WL_VERSION_DOTS);
            return 0;
        }
        // The options that take a value: "--name value" or "--name=value".
        char name[32];
        const char* value = nullptr;
        const char* equals = std::strchr(argument, '=');
        const std::size_t nameLength =
            equals ? static_cast<std::size_t>(equals - argument) : std::strlen(argument);
        if (nameLength >= sizeof name) {
            return usageError("unknown option '%s'", argument);
        }
        std::memcpy(name, argument, nameLength);
        name[nameLength] = '\0';
        const bool takesValue =
            std::strcmp(name, "--row") == 0 || std::strcmp(name, "--unit") == 0 ||
            std::strcmp(name, "--format") == 0 || std::strcmp(name, "--samples") == 0;
        if (!takesValue) {
            return usageError("unknown option '%s'", name);
        }
        if (equals) {
            value = equals + 1;
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            return usageError("%s needs a value", name);
        }
        int named = 0;
        long whole = 0;
        if (std::strcmp(name, "--row") == 0) {
            if (!parseWhole(value, 1, wl::kRowCount, whole)) {
                return usageError("%s takes a row from 1 to 8, not '%s'", name, value);
            }
            options.row = static_cast<int>(whole);
        } else if (std::strcmp(name, "--unit") == 0) {
            if (!parseUnit(value, options.unit)) {
                return usageError("%s takes feet, inches, meters, centimeters or delay, not '%s'",
                                  name, value);
            }
        } else if (std::strcmp(name, "--format") == 0) {
            if (!parseNamed(value, kFormats, 4, named)) {
                return usageError("%s takes text, csv, markdown or json, not '%s'", name, value);
            }
            options.format = static_cast<Format>(named);
        } else {
            if (!parseWhole(value, kMinSampleRate, kMaxSampleRate, whole)) {
                return usageError("%s takes a rate from 8000 to 384000 hertz, not '%s'", name,
                                  value);
            }
            options.sampleRate = whole;
        }
    }
    return -1;
}

long samplesOf(std::int32_t frequency, int divisor, long rate) {
    return std::lround(wl::delayMilliseconds(frequency, divisor) * static_cast<double>(rate) /
                       1000.0);
}

struct Row {
    char label[8];
    std::int32_t frequency;
    wl::LengthText cells[3];
    long samples[3];
};

// How the tabular formats lay out a heading or a row: the label, the
// frequency and the three cells, then the three sample counts.
struct Layout {
    const char* cells;
    const char* samples;
    const char* lineEnd;
};
constexpr Layout kLayouts[] = {
    {"%-6s %9s %17s %16s %16s", " %13s %12s %12s", "\n"},
    {"%s,%s,%s,%s,%s", ",%s,%s,%s", "\r\n"}, // RFC 4180; no field needs quotes
    {"| %s | %s | %s | %s | %s |", " %s | %s | %s |", "\n"},
};

void printLine(const Layout& layout, const char* label, const char* frequency,
               const char* const (&cells)[3], const char* const* samples) {
    std::printf(layout.cells, label, frequency, cells[0], cells[1], cells[2]);
    if (samples != nullptr) {
        std::printf(layout.samples, samples[0], samples[1], samples[2]);
    }
    std::printf("%s", layout.lineEnd);
}

void printJson(const Row (&rows)[wl::kRowCount], const Options& options) {
    std::printf("{\"unit\": \"%s\", ", wl::kUnitNames[static_cast<int>(options.unit)]);
    if (options.sampleRate != 0) {
        std::printf("\"sample_rate\": %ld, ", options.sampleRate);
    }
    std::printf("\"rows\": [\n");
    for (int k = 0; k < wl::kRowCount; ++k) {
        const Row& r = rows[k];
        std::printf("  {\"row\": \"%s\", \"multiplier\": %d, \"frequency\": %d", r.label, k + 1,
                    static_cast<int>(r.frequency));
        for (int c = 0; c < 3; ++c) {
            std::printf(", \"%s\": \"%s\"", kJsonCells[c], r.cells[c].text);
        }
        for (int c = 0; c < 3 && options.sampleRate != 0; ++c) {
            std::printf(", \"%s_samples\": %ld", kJsonCells[c], r.samples[c]);
        }
        std::printf("}%s\n", k + 1 < wl::kRowCount ? "," : "");
    }
    std::printf("]}\n");
}

void printTable(const Row (&rows)[wl::kRowCount], const Options& options) {
    if (options.format == Format::json) {
        printJson(rows, options);
        return;
    }
    const Layout& layout = kLayouts[static_cast<int>(options.format)];
    const bool samples = options.sampleRate != 0;
    printLine(layout, "row", "frequency", kCellNames, samples ? kSampleNames : nullptr);
    if (options.format == Format::markdown) {
        std::printf("| --- | ---: | ---: | ---: | ---: |%s\n",
                    samples ? " ---: | ---: | ---: |" : "");
    }
    for (const Row& r : rows) {
        char frequency[16], counts[3][24];
        std::snprintf(frequency, sizeof frequency, "%d", static_cast<int>(r.frequency));
        for (int c = 0; c < 3; ++c) {
            std::snprintf(counts[c], sizeof counts[c], "%ld", r.samples[c]);
        }
        const char* const cells[3] = {r.cells[0].text, r.cells[1].text, r.cells[2].text};
        const char* const sampleTexts[3] = {counts[0], counts[1], counts[2]};
        printLine(layout, r.label, frequency, cells, samples ? sampleTexts : nullptr);
    }
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The same bytes as elsewhere: lines end as written (CSV's CRLF included).
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    Options options;
    const int status = parseOptions(argc, argv, options);
    if (status >= 0) {
        return status;
    }
    char entry[wl::kEntryMaxLength + 1];
    std::snprintf(entry, sizeof entry, "%s", options.frequency);
    const wl::EntryResult result = wl::acceptText(entry, options.row);
    if (result.message[0] != '\0') {
        std::fprintf(stderr, "%s: %s\n", kProgram, result.message);
    }
    wl::HarmonicTable table;
    table.initialise();
    table.setRow(options.row - 1, result.value);
    table.resync();

    Row rows[wl::kRowCount];
    for (int k = 0; k < wl::kRowCount; ++k) {
        Row& r = rows[k];
        std::snprintf(r.label, sizeof r.label, "%s", wl::kRowLabels[k]);
        r.frequency = table.row(k);
        const wl::RowLengths lengths = wl::formatRowLengths(r.frequency, options.unit);
        for (int c = 0; c < wl::kLengthColumns; ++c) {
            r.cells[c] = lengths.column[c];
            r.samples[c] = options.sampleRate
                               ? samplesOf(r.frequency, wl::kLengthDivisors[c], options.sampleRate)
                               : 0;
        }
    }
    printTable(rows, options);
    if (std::fflush(stdout) != 0) {
        return 2;
    }
    return result.message[0] != '\0' ? 1 : 0;
}
