// A room as people write it: what it reads as, and what it refuses.
#include "room/room_given.h"

#include <gtest/gtest.h>

#include <string>

namespace wl {
namespace {

// Each row is read with its own bare unit, which counts only when the text names no unit: "10"
// with feet gives 10 * 0.3048 = 3.048 m, while "5m" with feet stays 5 m. A unit after the last
// length covers the bare ones before it, so "18x14x9ft" is 18 * 0.3048 = 5.4864 m by 4.2672 m by
// 2.7432 m.
TEST(RoomGiven, ReadsOneTwoOrThreeLengthsInTheirUnits) {
    const struct {
        const char* text;
        DisplayUnit bare;
        int dimensions;
        // Entries past the row's dimensions are zero and are not compared.
        double meters[3];
        // Numbers come back as typed ("1e1x2E0m"), units as their symbols. A unit that all lengths
        // share is written once, at the end: "5mx4m" gives "5x4m", but "5mx400cmx30inches" keeps
        // one on each length.
        const char* written;
    } cases[] = {
        {"5.5x4.2x2.7m", DisplayUnit::feet, 3, {5.5, 4.2, 2.7}, "5.5x4.2x2.7m"},
        {"18x14x9ft", DisplayUnit::meters, 3, {5.4864, 4.2672, 2.7432}, "18x14x9ft"},
        {"5m", DisplayUnit::feet, 1, {5}, "5m"},
        {"5.5x4.2 m", DisplayUnit::feet, 2, {5.5, 4.2}, "5.5x4.2m"},
        {"10", DisplayUnit::feet, 1, {3.048}, "10ft"}, // bare: the shown unit
        {"100x50", DisplayUnit::centimeters, 2, {1, 0.5}, "100x50cm"},
        {"0.1x1000m", DisplayUnit::feet, 2, {0.1, 1000}, "0.1x1000m"}, // the range's ends
        {"3280.84ft", DisplayUnit::feet, 1, {1000.000032}, "3280.84ft"},
        {"3.94in", DisplayUnit::feet, 1, {0.100076}, "3.94in"},
        {"1e1x2E0m", DisplayUnit::feet, 2, {10, 2}, "1e1x2E0m"},
        {"5x4x3 METRES", DisplayUnit::feet, 3, {5, 4, 3}, "5x4x3m"}, // a unit's word, any case
        {"5mx4m", DisplayUnit::feet, 2, {5, 4}, "5x4m"},             // each its own
        {"6.2ftx4.8 FTx3.1m", DisplayUnit::meters, 3, {1.88976, 1.46304, 3.1}, "6.2ftx4.8ftx3.1m"},
        {"5 mx400cmx30inches", DisplayUnit::feet, 3, {5, 4, 0.762}, "5mx400cmx30in"},
    };
    for (const auto& c : cases) {
        RoomGiven given;
        const RoomReading read = readRoom(c.text, c.bare, given);
        // These stop the test at a mismatch, so the loop below compares only lengths that were
        // read.
        ASSERT_EQ(read.reading, DistanceReading::taken) << c.text;
        ASSERT_EQ(given.dimensions, c.dimensions) << c.text;
        ASSERT_EQ(given.room.dimensions, c.dimensions) << c.text;
        for (int i = 0; i < c.dimensions; ++i) {
            // The conversion to meters is done in floating point, so the products may differ from
            // the decimals above in their last bits.
            EXPECT_NEAR(given.room.meters[i], c.meters[i], 1e-12) << c.text << " dimension " << i;
        }
        EXPECT_STREQ(roomText(given).text, c.written) << c.text;
    }
}

TEST(RoomGiven, RefusesAnythingElseNamingTheDimension) {
    const struct {
        const char* text;
        DistanceReading reading;
        // Counted from 0: "5x0.05x3m" fails at its second length, so 1.
        int dimension;
    } cases[] = {
        {"", DistanceReading::unreadable, 0},
        {"x4", DistanceReading::unreadable, 0},
        {"5x", DistanceReading::unreadable, 1},
        {"5x4x3x2", DistanceReading::unreadable, 0},
        {"5mx4", DistanceReading::unreadable, 1},    // a bare length among named ones
        {"5x4mx3m", DistanceReading::unreadable, 0}, // (one after the last is for all)
        {"5x4 x3m", DistanceReading::unreadable, 1},
        {"5 x 4", DistanceReading::unreadable, 0},
        {"-5x4", DistanceReading::unreadable, 0},
        {"5x+4", DistanceReading::unreadable, 1},
        {"5x4X3", DistanceReading::unreadable, 1},
        {"0x10", DistanceReading::outOfRange, 0}, // no hexadecimal: 0 by 10 feet
        {"inf", DistanceReading::unreadable, 0},
        {"5x4x2.7ms", DistanceReading::unreadable, 2},
        {"5x4x2.7yd", DistanceReading::unreadable, 2}, // no unit's symbol
        {"5x4x2.7  m", DistanceReading::unreadable, 2},
        {"5x0.05x3m", DistanceReading::outOfRange, 1},
        {"5x4x1001m", DistanceReading::outOfRange, 2},
        {"0.328ft", DistanceReading::outOfRange, 0},
        {"5x4x1e400", DistanceReading::unreadable, 2},
        {"00000000000000000005x4", DistanceReading::unreadable, 0}, // 20 characters
    };
    for (const auto& c : cases) {
        RoomGiven given;
        // No reading gives 7, as a room has one to three dimensions, so a refused text that wrote
        // even part of its result would show below.
        given.dimensions = 7; // left alone
        // Bare lengths are feet here, and the range is checked in meters: 0.328ft is 0.0999744 m,
        // just under the 0.1 m end.
        const RoomReading read = readRoom(c.text, DisplayUnit::feet, given);
        EXPECT_EQ(read.reading, c.reading) << c.text;
        EXPECT_EQ(read.dimension, c.dimension) << c.text;
        EXPECT_EQ(given.dimensions, 7) << c.text;
    }
}

} // namespace
} // namespace wl
