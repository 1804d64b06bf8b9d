// wavelength-table: prints the table the dialog shows, for scripts and for
// copying into documents, from the same core code; or the same rows at the
// speed of sound of a room's air.
#include "dialog/frequency_entry.h"
#include "dialog/harmonic_table.h"
#include "numbers/number_text.h"
#include "options.h"
#include "tables.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

// msvcrt's own reading of the command line, in UTF-16.
extern "C" int __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** environment, int expand,
                              int* startInfo);
#else
#include <unistd.h>
#endif

namespace {

using namespace cli;

// Standard input, read in blocks of its own; what has been written goes out
// before each block is asked for, that is whenever the next read may wait,
// so that a reader that sends one line and waits gets its table.
struct Input {
    char block[1 << 16];
    int at = 0, end = 0;
    bool failed = false, ended = false;
    // The first bytes again, when they turned out not to be a byte order mark.
    int again[3];
    int againAt = 0, againEnd = 0;

    int next() {
        if (againAt < againEnd) {
            return again[againAt++];
        }
        if (at == end) {
            if (ended) {
                return EOF;
            }
            std::fflush(stdout);
#ifdef _WIN32
            const int got = _read(0, block, sizeof block);
#else
            const int got = static_cast<int>(read(0, block, sizeof block));
#endif
            if (got <= 0) {
                failed = got < 0;
                ended = true;
                return EOF;
            }
            at = 0;
            end = got;
        }
        return static_cast<unsigned char>(block[at++]);
    }

    // Past the UTF-8 byte order mark that an editor may put at a file's start.
    void skipByteOrderMark() {
        constexpr int kMark[] = {0xef, 0xbb, 0xbf};
        int n = 0;
        while (n < 3 && (again[n] = next()) == kMark[n]) {
            ++n;
        }
        againAt = 0;
        againEnd = n == 3 ? 0 : again[n] == EOF ? n : n + 1;
    }
};

// A line of standard input: the first characters of the frequency it
// holds, and what the rest of that held.
struct InputLine {
    char text[64];
    int length = 0; // of the frequency's whole text
    bool hasNul = false;
};

// Reads one line, "\n" or "\r\n" ending it; false at the end of the input.
// In a list (but for --as-typed, which takes every line as typed) the
// frequency may have blanks, spaces and tabs, before and after it, and '#'
// begins a comment that runs to the line's end: a line of those alone holds
// none (length 0).
bool readLine(Input& in, bool list, InputLine& line) {
    constexpr int kKept = static_cast<int>(sizeof line.text) - 1;
    int length = 0; // of the text taken so far, blanks after it included
    bool any = false, comment = false;
    line.length = 0;
    line.hasNul = false;
    const auto take = [&](int c) {
        const bool blank = list && (c == ' ' || c == '\t');
        comment = comment || (list && c == '#');
        if (comment || (blank && length == 0)) {
            return;
        }
        if (length < kKept) {
            line.text[length] = static_cast<char>(c);
        }
        // Counted to one past what is kept, which is too long either way, so
        // that a line of gigabytes does not overflow the count.
        length += length <= kKept;
        if (!blank) {
            line.length = length;
            line.hasNul = line.hasNul || c == '\0';
        }
    };
    int c = in.next();
    for (; c != EOF && c != '\n'; c = in.next()) {
        any = true;
        if (c == '\r') { // the line's end if a line feed (or the input's end) follows
            c = in.next();
            if (c == EOF || c == '\n') {
                break;
            }
            take('\r');
        }
        take(c);
    }
    if (c == EOF && !any) {
        return false;
    }
    line.text[line.length < kKept ? line.length : kKept] = '\0';
    return true;
}

// Reads a frequency's text as the options say: as the dialog reads a typed
// box, or whole, as the command line gives a frequency (frequency_entry.h).
// A line of standard input may hold a zero byte, which no frequency has.
bool readFrequency(const char* text, bool hasNul, const Options& options, double& value) {
    if (options.asTyped) {
        value = wl::parseEntry(wl::boxText(text).text);
        return true;
    }
    return !hasNul && wl::readFrequency(text, value);
}

// A frequency as its messages name it: where it came from, and its text.
struct Given {
    const char* text;
    int length;
    long line; // of standard input; 0 for an argument
};

// "wavelength-table: [standard input, line L: ]TEXT: " on standard error.
void name(const Given& given) {
    std::fprintf(stderr, "%s: ", kProgram);
    if (given.line > 0) {
        std::fprintf(stderr, "standard input, line %ld: ", given.line);
    }
    std::fprintf(stderr, "%s: ", given.length > 0 ? shown(given.text, given.length).text : "''");
}

int notAFrequency(const Given& given) {
    name(given);
    std::fprintf(stderr, "not a frequency");
    if (given.length > wl::kEntryMaxLength) { // 00000000000000000440 has no other fault
        std::fprintf(stderr, ": longer than %d characters", wl::kEntryMaxLength);
    }
    std::fprintf(stderr, " (see %s --help)\n", kProgram);
    return kExitUsage;
}

// A run of tables: how they are printed, how many have been, and whether
// one showed another frequency than the one given.
struct Run {
    const Options& options;
    TableRun tables;
    int printed = 0;
    bool notAsGiven = false;

    // The table of one frequency, after what its rows show that was not
    // asked for: the range message, or the frequency the dialog stores.
    void print(const Given& given, double value) {
        if (asGiven(options)) {
            const wl::GivenEntry entry = wl::acceptGiven(value, options.row);
            if (entry.message[0] != '\0') {
                say(given, entry.message);
            }
            printTable(tables, makeTableInAir(tables, entry.value), printed++);
            return;
        }
        const wl::EntryResult result = wl::acceptEntry(static_cast<float>(value), options.row);
        if (result.message[0] != '\0') {
            say(given, result.message);
        }
        const int row = options.row - 1;
        const wl::HarmonicTable harmonics = wl::tableFromRow(row, result.value);
        const std::int32_t stored = harmonics.row(row);
        if (!options.asTyped && static_cast<double>(stored) != value) {
            char shows[64];
            std::snprintf(shows, sizeof shows, "the dialog shows %d Hz in row %s",
                          static_cast<int>(stored), wl::kRowLabels[row]);
            say(given, shows);
        }
        printTable(tables, makeTable(tables, harmonics), printed++);
    }

    void say(const Given& given, const char* message) {
        name(given);
        std::fprintf(stderr, "%s\n", message);
        notAsGiven = true;
    }
};

// Ends the run: a failed write is reported, whatever the status was.
int finish(int status) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) {
        return status;
    }
    const int error = errno;
    if (error != EPIPE) { // else the reader stopped reading: end quietly
        std::fprintf(stderr, "%s: write error: %s\n", kProgram, std::strerror(error));
    }
    return kExitWriteError;
}

// The frequencies of standard input, one a line, each checked as it comes.
int readStandardInput(Run& run) {
    Input in;
    in.skipByteOrderMark();
    const bool list = !run.options.asTyped;
    InputLine line;
    for (long number = 1; readLine(in, list, line); ++number) {
        if (list && line.length == 0) {
            continue; // a blank line, or a comment
        }
        const Given given{line.text, line.length, number};
        double value = 0;
        if (!readFrequency(line.text, line.hasNul, run.options, value)) {
            return notAFrequency(given);
        }
        run.print(given, value);
        if (std::ferror(stdout)) {
            return -1;
        }
    }
    if (in.failed) {
        std::fprintf(stderr, "%s: read error: %s\n", kProgram, std::strerror(errno));
        return kExitReadError;
    }
    return -1;
}

// The dialog's rows a run has worked (3 MB, zero at the start: no bytes in
// the program's file).
WorkedRows workedRows;
// A room's modes, listed (24 MB at most, zero at the start; only the pages a
// list writes are the run's memory).
wl::RoomMode roomModes[wl::kMaxListedModes];

#ifdef _WIN32
// Windows hands a program its arguments in the ANSI code page, with a
// character that it lacks turned into a look-alike: fullwidth digits arrive
// as ASCII ones. An argument that is not ASCII is given as UTF-8 instead, as
// on Linux, where it is no frequency, option or value either.
struct Utf8Arguments {
    char text[8][64];
    char replacement[4] = "\xef\xbf\xbd"; // U+FFFD, past the eighth
};
void takeArgumentsAsUtf8(int argc, char** argv, Utf8Arguments& utf8) {
    int wideCount = 0, startInfo = 0;
    wchar_t** wide = nullptr;
    wchar_t** environment = nullptr;
    if (__wgetmainargs(&wideCount, &wide, &environment, 0, &startInfo) != 0 || wideCount != argc) {
        return;
    }
    int converted = 0;
    for (int i = 1; i < argc; ++i) {
        const wchar_t* w = wide[i];
        while (*w != 0 && *w < 0x80) {
            ++w;
        }
        if (*w == 0) {
            continue;
        }
        if (converted == 8) {
            argv[i] = utf8.replacement;
            continue;
        }
        char* out = utf8.text[converted++];
        const int written = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, out, 63, nullptr, nullptr);
        out[written > 0 ? written - 1 : 0] = '\0';
        if (written == 0) { // longer than the buffer: cut at a whole character
            WideCharToMultiByte(CP_UTF8, 0, wide[i], 20, out, 63, nullptr, nullptr);
            out[62] = '\0';
        }
        argv[i] = out;
    }
}
#endif

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The same bytes as elsewhere: lines end as written (CSV's CRLF included).
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    Utf8Arguments utf8; // what argv points into from here
    takeArgumentsAsUtf8(argc, argv, utf8);
#endif
    Options options;
    const int parsed = parseCommandLine(argc, argv, options);
    if (parsed >= 0) {
        return finish(parsed);
    }
    if (options.action == Action::distances) {
        printDistances(options);
        return finish(kExitOk);
    }
    if (options.action == Action::room) {
        return finish(printRoom(options, roomModes, wl::kMaxListedModes));
    }
    if (options.lengthText != nullptr) {
        // The fundamental whose wave of that kind is the length, as if given in row N.
        const double frequency = wl::roomMetersPerSecond(options.air) /
                                 (options.length.meters * kWaves[options.wave].divisor);
        Run run{options, tableRun(options, workedRows)};
        printStart(run.tables);
        run.print(Given{options.lengthText, static_cast<int>(std::strlen(options.lengthText)), 0},
                  frequency);
        printEnd(run.tables, run.printed);
        return finish(run.notAsGiven ? kExitNotAsGiven : kExitOk);
    }
    char defaultFrequency[16]; // the start table's fundamental, in row N
    wl::TextSink sink = wl::textSink(defaultFrequency, sizeof defaultFrequency);
    wl::appendIntDigits(sink, wl::kStartFrequency);
    char* defaults[] = {defaultFrequency};
    if (options.frequencyCount == 0) {
        options.frequencies = defaults;
        options.frequencyCount = 1;
    }
    // Every frequency of the command line is read before anything is printed.
    for (int i = 0; i < options.frequencyCount; ++i) {
        const char* text = options.frequencies[i];
        const Given given{text, static_cast<int>(std::strlen(text)), 0};
        double value = 0;
        if (std::strcmp(text, "-") != 0 && !readFrequency(text, false, options, value)) {
            return notAFrequency(given);
        }
    }
    Run run{options, tableRun(options, workedRows)};
    printStart(run.tables);
    for (int i = 0; i < options.frequencyCount && !std::ferror(stdout); ++i) {
        const char* text = options.frequencies[i];
        if (std::strcmp(text, "-") == 0) {
            const int status = readStandardInput(run);
            if (status >= 0) {
                printEnd(run.tables, run.printed); // a JSON array stays whole
                return finish(status);
            }
            continue;
        }
        const Given given{text, static_cast<int>(std::strlen(text)), 0};
        double value = 0;
        readFrequency(text, false, options, value);
        run.print(given, value);
    }
    printEnd(run.tables, run.printed);
    return finish(run.notAsGiven ? kExitNotAsGiven : kExitOk);
}
