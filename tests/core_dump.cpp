// Prints every result the core gives the program, so that two builds can be
// compared byte for byte: the units, all length texts, the entry rule over an integer
// sweep and generated texts, every re-derivation from an in-range entry, the
// command-line tool's speeds of sound and its lengths at them, the delays
// of distances, numbers on each scale of the air converted exactly and
// written on the partner one, rooms' modes and their bands, and the
// shortest decimals of doubles and floats of every kind.
#include "air/air.h"
#include "air/distance.h"
#include "air/scale_conversion.h"
#include "dialog/frequency_entry.h"
#include "dialog/harmonic_table.h"
#include "dialog/length_text.h"
#include "dialog/units.h"
#include "numbers/decimal_reader.h"
#include "numbers/to_chars_text.h"
#include "room/room_modes.h"
#include "text/format.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using namespace wl;

// A line for each unit, "unit|NAME|SYMBOL|SUFFIX|length" (or "|delay"): the
// tests take the units from here.
void dumpUnits() {
    for (const Unit& u : kUnits) {
        std::printf("unit|%s|%s|%s|%s\n", u.name, u.symbol, u.suffix,
                    u.isDelay ? "delay" : "length");
    }
}

// A line for each format the tool writes, "format|NAME", in --help's order.
void dumpFormats() {
    for (const Format& f : kFormats) {
        std::printf("format|%s\n", f.name);
    }
}

void dumpLengthTexts() {
    for (std::int32_t f = 1; f <= 24000; ++f) {
        std::printf("%d", static_cast<int>(f));
        for (int unit = 0; unit < kUnitCount; ++unit) {
            const RowLengths lengths = formatRowLengths(f, static_cast<DisplayUnit>(unit));
            for (const LengthText& cell : lengths.column) {
                std::printf("|%s", cell.text);
            }
        }
        std::printf("\n");
    }
}

void dumpIntegerEntries() {
    for (int m = 1; m <= kRowCount; ++m) {
        char previous[256] = "";
        for (int typed = -10; typed <= 30000; ++typed) {
            const EntryResult r = acceptEntry(static_cast<float>(typed), m);
            const bool same = std::strcmp(previous, r.message) == 0;
            std::printf("%d %d %d%s%s\n", m, typed, static_cast<int>(r.value), same ? "" : " ",
                        same ? "" : r.message);
            std::strcpy(previous, r.message);
        }
    }
}

// The same texts on every platform: a fixed linear congruential sequence.
std::uint32_t nextRandom(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

void dumpTextEntries() {
    static const char alphabet[] = "0123456789012345678901234567890123456789..++--eEdD  x";
    constexpr std::uint32_t kLetters = sizeof alphabet - 1;
    constexpr std::uint32_t kMaxLength = 63;
    std::uint32_t state = 12345;
    char text[kMaxLength + 1];
    for (int i = 0; i < 200000; ++i) {
        const std::uint32_t length = nextRandom(state) % kMaxLength;
        for (std::uint32_t j = 0; j < length; ++j) {
            text[j] = alphabet[nextRandom(state) % kLetters];
        }
        text[length] = '\0';
        const double value = parseEntry(text);
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        const int m = static_cast<int>(nextRandom(state) % kRowCount) + 1;
        double given = 0; // as the command line reads a frequency: whole, infinity too
        const bool taken = readFrequency(text, given);
        std::printf("%s|%08x%08x|%d|%d\n", text, static_cast<unsigned>(bits >> 32),
                    static_cast<unsigned>(bits), static_cast<int>(acceptText(text, m).value),
                    taken && given == value);
    }
}

void dumpResyncs() {
    for (int k = 0; k < kRowCount; ++k) {
        for (std::int32_t v = k + 1; v <= kMaxFundamental * (k + 1); ++v) {
            HarmonicTable table;
            table.initialise();
            table.setRow(k, v);
            table.resync();
            std::printf("%d %d:", k, static_cast<int>(v));
            for (int j = 0; j < kRowCount; ++j) {
                std::printf(" %d", static_cast<int>(table.row(j)));
            }
            std::printf("\n");
        }
    }
}

void printBits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    std::printf(" %08x%08x", static_cast<unsigned>(bits >> 32), static_cast<unsigned>(bits));
}

void dumpRoomModes() {
    static RoomMode modes[20000];
    const struct {
        Room room;
        double speed;
        double upTo;
    } rooms[] = {
        {{3, {5.5, 4.2, 2.7}}, 343.21, 300},
        {{3, {5.4864, 4.2672, 2.7432}}, kDialogMetersPerSecond, 500},
        {{2, {30, 20}}, 331.3, 200},
        {{1, {0.1}}, 10000, 3000},
        {{3, {1000, 0.1, 3}}, 1, 0.3},
    };
    for (const auto& r : rooms) {
        const long count = listModes(r.room, r.speed, r.upTo, modes, 20000);
        std::printf("room %d %ld\n", r.room.dimensions, count);
        for (long i = 0; i < count; ++i) {
            std::printf("%d %d %d %d", static_cast<int>(modes[i].order[0]),
                        static_cast<int>(modes[i].order[1]), static_cast<int>(modes[i].order[2]),
                        static_cast<int>(kindOf(modes[i])));
            printBits(modes[i].frequency);
            std::printf("\n");
        }
        ModeBand bands[kMaxModeBands];
        const int made = modeBands(modes, count, r.upTo, bands, kMaxModeBands);
        for (int i = 0; i < made; ++i) {
            std::printf("band %s %ld %d", bandName(bands[i].number).text, bands[i].modes,
                        bands[i].fewerThanBelow ? 1 : 0);
            printBits(bands[i].centre);
            printBits(bands[i].low);
            printBits(bands[i].high);
            std::printf("\n");
        }
    }
}

void dumpAir() {
    for (int tenths = -500; tenths <= 600; ++tenths) {
        std::printf("dry %d", tenths);
        printBits(dryAirSpeed(tenths / 10.0));
        std::printf("\n");
    }
    for (int celsius = 0; celsius <= 30; ++celsius) {
        for (int humidity = 0; humidity <= 100; humidity += 5) {
            std::printf("humid %d %d", celsius, humidity);
            for (double kilopascals : {75.0, 90.0, 101.325, 102.0}) {
                printBits(humidAirSpeed(celsius, humidity, kilopascals));
            }
            std::printf("\n");
        }
    }
    for (double speed : {1.0, 331.3, 343.21462268256795, 344.424, 352.0, 10000.0}) {
        for (std::int32_t f = 1; f <= 24000; f += 7) {
            std::printf("air %d", static_cast<int>(f));
            for (int unit = 0; unit < kUnitCount; ++unit) {
                for (int divisor : kLengthDivisors) {
                    std::printf(
                        "|%s",
                        formatLengthInAir(speed, f, divisor, static_cast<DisplayUnit>(unit)).text);
                }
            }
            std::printf("\n");
        }
    }
    // Frequencies as given in a room's air: fractions, and a fundamental's
    // multiples; each length's bits and text.
    for (double frequency : {27.5, 261.63, 261.6255653005986, 10.0 / 3, 1.0000001, 23999.999}) {
        for (int multiple = 1; multiple <= kRowCount; ++multiple) {
            const double f = frequency * multiple;
            std::printf("air %.17g", f);
            for (int unit = 0; unit < kUnitCount; ++unit) {
                for (int divisor : kLengthDivisors) {
                    const auto u = static_cast<DisplayUnit>(unit);
                    printBits(lengthInAir(343.21462268256795, f, divisor, u));
                    std::printf("|%s", formatLengthInAir(343.21462268256795, f, divisor, u).text);
                }
            }
            std::printf("\n");
        }
    }
}

// Distances as written, in each unit and bare, each reading, its meters
// and canonical text, and its delay in several airs, with its samples.
void dumpDistances() {
    Air airs[5];
    const double speeds[] = {kMinMetersPerSecond, 343.21462268256795, kMaxMetersPerSecond};
    for (int i = 0; i < 3; ++i) {
        AirAsked asked;
        asked.speed = true;
        asked.metersPerSecond = speeds[i];
        settleAir(asked, airs[i]);
    }
    AirAsked humid;
    humid.temperature = humid.humidity = true;
    humid.temperatureGiven.celsius = 23.5;
    humid.humidityPercent = 65;
    settleAir(humid, airs[3]); // and airs[4] the dialog's
    const char* const symbols[] = {"", "m", " m", "cm", " cm", "ft", " ft", "in", " in"};
    for (int hundredths = 0; hundredths <= 4000000; hundredths += 1237) {
        for (const char* symbol : symbols) {
            char text[48];
            std::snprintf(text, sizeof text, "%d.%02d%s", hundredths / 100, hundredths % 100,
                          symbol);
            Distance d{};
            const DistanceReading reading = readDistance(text, DisplayUnit::inches, d);
            std::printf("distance %s %d", text, static_cast<int>(reading));
            if (reading == DistanceReading::taken) {
                printBits(d.meters);
                std::printf(" %s", distanceText(d).text);
                for (const Air& air : airs) {
                    const double ms = distanceDelayMilliseconds(d, air);
                    printBits(ms);
                    std::printf(" %s %ld %ld", distanceDelayText(ms).text, samplesOf(ms, 44100),
                                samplesOf(ms, kMaxSampleRate));
                }
            }
            std::printf("\n");
        }
    }
}

// A number each way a box holds one: a sign, digits, a point and more,
// an exponent; mostly short, some long.
void appendDigits(char*& at, std::uint32_t& state, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
        *at++ = static_cast<char>('0' + nextRandom(state) % 10);
    }
}

void dumpScales() {
    constexpr Scale kScales[] = {Scale::celsius, Scale::fahrenheit, Scale::metersPerSecond,
                                 Scale::feetPerSecond};
    std::uint32_t state = 2026;
    char text[512];
    for (int i = 0; i < 1500; ++i) {
        char* at = text;
        if (nextRandom(state) % 4 == 0) {
            *at++ = '-';
        }
        const bool long_ = nextRandom(state) % 16 == 0;
        appendDigits(at, state, 1 + nextRandom(state) % (long_ ? 60 : 4));
        if (nextRandom(state) % 2 == 0) {
            *at++ = '.';
            appendDigits(at, state, nextRandom(state) % (long_ ? 400 : 18));
        }
        if (nextRandom(state) % 6 == 0) {
            *at++ = 'e';
            *at++ = nextRandom(state) % 2 == 0 ? '-' : '+';
            appendDigits(at, state, 1 + nextRandom(state) % 3);
        }
        *at = '\0';
        double value = 0;
        if (!readNumber(text, value)) {
            continue; // past the largest double
        }
        std::printf("scales %s", text);
        for (Scale scale : kScales) {
            printBits(convertExactly(scale, text));
            ScaleText partner;
            textOnPartnerScale(scale, text, partner);
            std::printf(" %s", partner.text);
        }
        std::printf("\n");
    }
    // The words after the number, as the readers take them.
    for (const char* given : {"68F", "68 f", "20 C", "20c", "-40 F", "20  C", "20 "}) {
        Temperature t;
        const bool read = readTemperature(given, t);
        std::printf("temperature %s|%d", given, read ? 1 : 0);
        printBits(t.celsius);
        printBits(t.fahrenheit);
        std::printf("\n");
    }
    for (const char* given : {"1125ft/s", "1125 ft/s", "343 m/s", "343  m/s"}) {
        double speed = 0;
        std::printf("speed %s|%d", given, readSpeed(given, speed) ? 1 : 0);
        printBits(speed);
        std::printf("\n");
    }
}

void printShortest(const ShortestDecimal& d) {
    std::printf("%s%.*s %d\n", d.negative ? "-" : "", d.count, d.digits, d.exponent);
}

void dumpShortestDecimals() {
    std::uint32_t state = 54321;
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = std::uint64_t{nextRandom(state)} << 40 ^
                                   std::uint64_t{nextRandom(state)} << 16 ^ nextRandom(state);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (value - value == 0) { // finite
            printShortest(shortestDecimal(value));
        }
        // The tool's own range: lengths, delays and frequencies.
        printShortest(shortestDecimal(static_cast<double>(bits >> 11) * 0x1p-53 * 1e6));
        const auto floatBits = static_cast<std::uint32_t>(bits);
        float single;
        std::memcpy(&single, &floatBits, sizeof single);
        if (single - single == 0) {
            printShortest(shortestDecimal(single));
        }
    }
}

} // namespace

int main() {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY); // the same bytes as elsewhere: no CR before LF
#endif
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    dumpUnits();
    dumpFormats();
    dumpLengthTexts();
    dumpIntegerEntries();
    dumpTextEntries();
    dumpResyncs();
    dumpAir();
    dumpDistances();
    dumpScales();
    dumpRoomModes();
    dumpShortestDecimals();
    return std::fflush(stdout) == 0 ? 0 : 1;
}
