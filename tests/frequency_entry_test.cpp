// The entry rule: what a row stores for a typed frequency, and its range message.
#include "dialog/frequency_entry.h"

#include "numbers/decimal_reader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace wl {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

std::uint64_t bitsOf(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

struct ParseCase {
    const char* text;
    double expected;
};

TEST(ParseEntry, ReadsTheLongestNumberAtTheStart) {
    const ParseCase cases[] = {
        {"440", 440.0},
        {"  +1.5e2x", 150.0},
        {"2d3", 2000.0},
        {"2D-1", 0.2},
        {"1E+2", 100.0},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"1dx", 1.0},
        {"5.", 5.0},
        {".5", 0.5},
        {"1.5.3", 1.5},
        {"1+2", 1.0},
        {"0x1A", 0.0},
        {"\t\n\v\f\r 7", 7.0},
        {"1.8e308", kInf},
        {"1e999", kInf},
        {"-1e999", -kInf},
        {"1e-999", 0.0},
        {"- 5", 0.0},
        {".", 0.0},
        {"+-5", 0.0},
        {"inf", 0.0},
        {"nan", 0.0},
        {"abc", 0.0},
        {"", 0.0},
        {"   ", 0.0},
        {"\xa0"
         "5",
         0.0}, // a no-break space is not white space
        {"0.1", 0.1},
        {"440.9", 440.9},
        {"3000.4", 3000.4},
        {"00000000000000000000000440", 440.0},
        {"1797693134862315708145274237317043567981e269", 1.7976931348623157e308},
        {"17976931348623158e292", 1.7976931348623157e308}, // just below the overflow midpoint
        {"17976931348623159e292", kInf},
        {"4.9e-324", 4.9406564584124654e-324},
        {"2.2250738585072011e-308", 2.2250738585072009e-308},
        {"1e99999999999999999999999", kInf},
        {"1e-99999999999999999999999", 0.0},
    };
    for (const ParseCase& c : cases) {
        const double value = parseEntry(c.text);
        EXPECT_EQ(bitsOf(value), bitsOf(c.expected))
            << "text \"" << c.text << "\": expected " << c.expected << ", got " << value;
    }
}

// Where the number read ends (what a caller that wants the whole text to be
// a number checks): a marker, a sign or a point that does not continue the
// number is left unread, and so is everything when there is no number.
TEST(ReadDecimal, EndsJustPastTheNumber) {
    const struct {
        const char* text;
        int read;
    } cases[] = {
        {"440", 3},  {"  +1.5e2x", 8}, {"2d3", 3},   {"1e", 1},    {"1e+", 1},  {"1dx", 1},
        {"5.", 2},   {".5", 2},        {"1.5.3", 3}, {"1+2", 1},   {"0x1A", 1}, {"-0", 2},
        {"1e-5", 4}, {"- 5", 0},       {".", 0},     {"+-5", 0},   {"nan", 0},  {"", 0},
        {"   ", 0},  {"1e999", 5},     {"440Hz", 3}, {"440,5", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readDecimal(c.text).end - c.text, c.read) << "text \"" << c.text << "\"";
    }
}

TEST(ParseEntry, KeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(parseEntry("-0")));
    EXPECT_TRUE(std::signbit(parseEntry("-0.000e5")));
    EXPECT_FALSE(std::signbit(parseEntry("0")));
}

// 2^-1075, the midpoint between zero and the smallest subnormal, written out
// in all its 752 significant digits.
const std::string kMidpoint =
    "2."
    "4703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081"
    "7996189898282347722858865463328355177969898199387398005390939063150356595155702263922908583924"
    "4910518443593180284993653615250031937045767824921936562366986365848075700158576926990370631192"
    "8279558551332927834338409351978015531246597263579574622766465272827220056374006485499977096599"
    "4704540208281662262378573934507363390079677619305775067401763246736009689513405355374585166611"
    "3422376667860416215968046191446729184030053005753084904876539171138659164623952491262365388187"
    "9636239373280423891018672348497668235089863388587925628302755995657524455507255189313690836254"
    "779186948667994968324049705821028513185451396213837722826145437693412532098591327667236328125";

TEST(ParseEntry, RoundsCorrectlyWhateverTheNumberOfDigits) {
    const double smallest = std::numeric_limits<double>::denorm_min();
    struct {
        std::string text;
        double expected;
    } cases[] = {
        {kMidpoint + "e-324", 0.0}, // a tie rounds to even
        {kMidpoint + std::string(100, '0') + "1e-324", smallest},
        {kMidpoint.substr(0, kMidpoint.size() - 1) + "4" + std::string(200, '9') + "e-324", 0.0},
        {"0." + std::string(400, '0') + "1e400", 0.1},
        {std::string(400, '1') + "e-400", 0.1111111111111111},
        {std::string(1000, '9') + "e-1000", 1.0},
        {"1" + std::string(1000, '0') + "e-1000", 1.0},
        {"-" + std::string(309, '9'), -kInf},
    };
    for (const auto& c : cases) {
        const double value = parseEntry(c.text.c_str());
        EXPECT_EQ(bitsOf(value), bitsOf(c.expected))
            << "text of " << c.text.size() << " characters: expected " << c.expected << ", got "
            << value;
    }
}

TEST(ParseEntry, IgnoresTheLocalesDecimalPoint) {
    const char* const names[] = {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8", "German", "French"};
    const char* chosen = nullptr;
    for (const char* name : names) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    }
    const double point = parseEntry("1.5");
    const double comma = parseEntry("1,5");
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(point, 1.5) << "in locale " << chosen;
    EXPECT_EQ(comma, 1.0) << "in locale " << chosen;
}

TEST(ParseEntry, StopsAtTheTerminatingZeroAndNeverGivesNaN) {
    std::mt19937 random(20261222);
    const char alphabet[] = "0123456789.+-eEdD \t\nx,\xa0\xff";
    for (int round = 0; round < 20000; ++round) {
        const std::size_t length = random() % 300;
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            text += alphabet[random() % (sizeof alphabet - 1)];
        }
        // Digits after the terminator would change the value if they were read.
        std::string padded = text;
        padded += '\0';
        padded += "999e99";
        const double alone = parseEntry(text.c_str());
        const double followed = parseEntry(padded.c_str());
        ASSERT_FALSE(std::isnan(alone)) << "text \"" << text << "\"";
        ASSERT_EQ(bitsOf(alone), bitsOf(followed)) << "text \"" << text << "\"";
    }
}

const char kFundamentalMessage[] =
    "Frequency must be between 1 hz and 3000 hz for the fundamental frequency";

std::string harmonicMessage(int m) {
    return "Frequency must be between " + std::to_string(m) + " hz and " +
           std::to_string(3000 * m) + " hz for the N * " + std::to_string(m) + " harmonic";
}

struct EntryCase {
    int multiplier;
    const char* text;
    bool message;
    std::int32_t stored;
};

TEST(AcceptText, StoresTheClampedTruncatedMultipleOfTheSingleQuotient) {
    const EntryCase cases[] = {
        {1, "440", false, 440},    {1, "440.9", false, 440}, {1, "", true, 1},
        {1, "abc", true, 1},       {1, "-5", true, 1},       {1, "-1e999", true, 1},
        {1, "0.9999999", true, 1}, {1, "3000", false, 3000}, {1, "3000.4", true, 3000},
        {1, "3001", true, 3000},   {1, "1e-999", true, 1},   {1, "1", false, 1},
        {2, "1e999", true, 6000},  {3, "2", true, 3},        {3, "10", false, 9},
        {3, "7", false, 6},        {3, "450", false, 450},   {3, "9001", true, 9000},
        {5, "13", false, 12},      {7, "61", false, 61},     {8, "24000", false, 24000},
        {8, "24001", true, 24000}, {8, "7", true, 8},
    };
    for (const EntryCase& c : cases) {
        const EntryResult result = acceptText(c.text, c.multiplier);
        const std::string expectedMessage = !c.message          ? ""
                                            : c.multiplier == 1 ? kFundamentalMessage
                                                                : harmonicMessage(c.multiplier);
        EXPECT_EQ(result.value, c.stored) << "\"" << c.text << "\" in row N * " << c.multiplier;
        EXPECT_EQ(std::string(result.message), expectedMessage)
            << "\"" << c.text << "\" in row N * " << c.multiplier;
    }
}

// A frequency given whole: on the command line past the largest double too
// (a row's range clamps it), on the page only a finite one.
TEST(ReadFrequency, TakesADecimalNumberWholeInTheBoxsCharacters) {
    struct Case {
        const char* text;
        bool taken;      // by readFrequency
        double value;    // what it reads
        bool takenGiven; // by readGivenFrequency
    };
    const Case cases[] = {
        {"440", true, 440, true},
        {"27.5", true, 27.5, true},
        {"-5", true, -5, true},
        {"+.5e1", true, 5, true},
        {"1234567890123456789", true, 1234567890123456789.0, true},
        {"1e999", true, kInf, false},
        {"-1e999", true, -kInf, false},
        {"12345678901234567890", false, 0, false}, // a character more than the box holds
        {" 440", false, 0, false},
        {"440 ", false, 0, false},
        {"", false, 0, false},
        {"440Hz", false, 0, false},
        {"1e", false, 0, false},
        {"0x1A", false, 0, false},
        {"nan", false, 0, false},
        {"inf", false, 0, false},
    };
    for (const Case& c : cases) {
        double value = -1, given = -1;
        EXPECT_EQ(readFrequency(c.text, value), c.taken) << "\"" << c.text << "\"";
        EXPECT_EQ(value, c.taken ? c.value : -1) << "\"" << c.text << "\"";
        EXPECT_EQ(readGivenFrequency(c.text, given), c.takenGiven) << "\"" << c.text << "\"";
        EXPECT_EQ(given, c.takenGiven ? c.value : -1) << "\"" << c.text << "\"";
    }
}

TEST(BoxText, KeepsTheCharactersTheBoxHolds) {
    const struct {
        const char* text;
        const char* kept;
    } cases[] = {
        {"00000000000000000440", "0000000000000000044"},
        {"1234567890123456789", "1234567890123456789"},
        {"440", "440"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(boxText(c.text).text, c.kept) << "\"" << c.text << "\"";
    }
}

TEST(AcceptEntry, TakesEveryValueTheParserCanGive) {
    const float values[] = {std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            0.0f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            -std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min()};
    for (int m = 1; m <= 8; ++m) {
        for (float v : values) {
            const EntryResult result = acceptEntry(v, m);
            const std::int32_t expected = v > 1.0f ? 3000 * m : m;
            EXPECT_EQ(result.value, expected) << v << " in row N * " << m;
            EXPECT_NE(result.message[0], '\0') << v << " in row N * " << m;
        }
    }
}

TEST(AcceptEntry, EveryIntegerEndsInsideItsRowWithAMessageExactlyWhenOutside) {
    for (int m = 1; m <= 8; ++m) {
        for (int typed = -10; typed <= 30000; ++typed) {
            const EntryResult result = acceptEntry(static_cast<float>(typed), m);
            const bool inside = typed >= m && typed <= 3000 * m;
            ASSERT_EQ(result.message[0] == '\0', inside) << typed << " in row N * " << m;
            ASSERT_GE(result.value, m) << typed << " in row N * " << m;
            ASSERT_LE(result.value, 3000 * m) << typed << " in row N * " << m;
            if (inside) {
                // The single-precision quotient can only lose, never gain, and
                // only by one; the exact divisions lose nothing.
                const bool exact = m == 1 || m == 2 || m == 4 || m == 8;
                ASSERT_TRUE(result.value == typed || (!exact && result.value == typed - 1))
                    << typed << " in row N * " << m << " stored as " << result.value;
            }
        }
    }
}

} // namespace
} // namespace wl
