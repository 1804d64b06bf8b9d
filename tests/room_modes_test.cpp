// A room's modes: their enumeration, order, counts and bands.
#include "room/room_modes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace wl {
namespace {

constexpr double kSpeed = 343;

Room roomOf(std::vector<double> meters) {
    Room room;
    room.dimensions = static_cast<int>(meters.size());
    for (int i = 0; i < room.dimensions; ++i) {
        room.meters[i] = meters[i];
    }
    return room;
}

std::vector<RoomMode> modesOf(const Room& room, double upTo) {
    std::vector<RoomMode> modes(static_cast<std::size_t>(countModes(room, kSpeed, upTo, 3000000)));
    const long listed =
        listModes(room, kSpeed, upTo, modes.data(), static_cast<long>(modes.size()));
    EXPECT_EQ(listed, static_cast<long>(modes.size()));
    return modes;
}

TEST(RoomModes, APairOfWallsIsTheHarmonicSeriesOfItsHalfWave) {
    for (double length : {0.1, 2.7, 5.5, 17.0, 1000.0}) {
        const Room walls = roomOf({length});
        const double fundamental = kSpeed / (2 * length);
        const std::vector<RoomMode> modes = modesOf(walls, 3000);
        ASSERT_EQ(static_cast<double>(modes.size()), std::floor(3000 / fundamental)) << length;
        for (std::size_t i = 0; i < modes.size(); ++i) {
            const double n = static_cast<double>(i + 1);
            EXPECT_EQ(modes[i].order[0], static_cast<int>(n));
            EXPECT_NEAR(modes[i].frequency, n * fundamental, n * fundamental * 1e-15) << length;
            EXPECT_EQ(kindOf(modes[i]), ModeKind::axial);
        }
    }
}

TEST(RoomModes, ACubesModesComeInThrees) {
    // Every index's permutations ring alike, bit for bit: all but the
    // modes of three equal indices, which are their own permutation.
    const std::vector<RoomMode> modes = modesOf(roomOf({4.0, 4.0, 4.0}), 600);
    std::map<double, int> alike;
    for (const RoomMode& m : modes) {
        const bool selfPermuted = m.order[0] == m.order[1] && m.order[1] == m.order[2];
        alike[m.frequency] += selfPermuted ? 0 : 1;
    }
    for (const auto& [frequency, count] : alike) {
        EXPECT_EQ(count % 3, 0) << count << " modes at " << frequency << " Hz";
    }
    EXPECT_EQ(kindOf(modes[0]), ModeKind::axial);
    EXPECT_EQ(modes[0].frequency, modes[2].frequency); // (0,0,1), (0,1,0), (1,0,0)
    EXPECT_EQ(std::vector<int>(modes[0].order, modes[0].order + 3), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(std::vector<int>(modes[2].order, modes[2].order + 3), (std::vector<int>{1, 0, 0}));
}

TEST(RoomModes, ALargeRoomHasTheAsymptoticCountSoNoneIsMissing) {
    // Up to 1000 Hz a hall of 30 x 20 x 10 m has about 640,000 modes, of
    // which one wall pair's axial ones are 175: within 2e-4 of the count
    // its volume, faces and edges give, none of them is missing. Its floor
    // plan alone has about 16,000.
    for (const Room& hall : {roomOf({30, 20, 10}), roomOf({30, 20})}) {
        const double counted = static_cast<double>(countModes(hall, kSpeed, 1000, 10000000));
        EXPECT_NEAR(counted / estimatedModeCount(hall, kSpeed, 1000), 1.0, 2e-4)
            << hall.dimensions << " dimensions";
    }
}

TEST(RoomModes, TheListIsSortedAndEachModeOfItsKind) {
    const std::vector<RoomMode> modes = modesOf(roomOf({5.5, 4.2, 2.7}), 300);
    for (std::size_t i = 1; i < modes.size(); ++i) {
        const RoomMode &a = modes[i - 1], &b = modes[i];
        EXPECT_TRUE(a.frequency < b.frequency ||
                    (a.frequency == b.frequency &&
                     std::lexicographical_compare(a.order, a.order + 3, b.order, b.order + 3)))
            << i;
    }
    const std::map<std::vector<int>, ModeKind> kinds = {
        {{1, 0, 0}, ModeKind::axial},
        {{0, 2, 1}, ModeKind::tangential},
        {{3, 1, 2}, ModeKind::oblique},
    };
    int found = 0;
    for (const RoomMode& m : modes) {
        const auto kind = kinds.find(std::vector<int>(m.order, m.order + 3));
        if (kind != kinds.end()) {
            EXPECT_EQ(kindOf(m), kind->second);
            ++found;
        }
    }
    EXPECT_EQ(found, 3);
    // A mode on the limit is listed: the first axial one is 343 / 11 Hz.
    const Room room = roomOf({5.5, 4.2, 2.7});
    const double first = modeFrequency(room, kSpeed, {1, 0, 0});
    EXPECT_EQ(modesOf(room, first).size(), 1u);
}

TEST(RoomModes, ListsAndCountsStopPastTheirLimits) {
    const Room room = roomOf({5.5, 4.2, 2.7});
    const long all = countModes(room, kSpeed, 300, 1000000);
    EXPECT_EQ(countModes(room, kSpeed, 300, 10), 11);
    std::vector<RoomMode> modes(static_cast<std::size_t>(all));
    EXPECT_EQ(listModes(room, kSpeed, 300, modes.data(), all - 1), -1);
    EXPECT_EQ(listModes(room, kSpeed, 300, modes.data(), all), all);
    EXPECT_EQ(countModes(room, kSpeed, 1, 10), 0); // below the first mode
}

TEST(ModeBands, CentresNamesAndEdges) {
    const struct {
        int number;
        const char* name;
        double centre;
    } cases[] = {
        {0, "1000", 1000},
        {-17, "20", 19.952623149688795},
        {-15, "31.5", 31.622776601683793},
        {5, "3150", 3162.2776601683795},
        {-38, "0.16", 0.15848931924611134},
        {-40, "0.1", 0.1},
        {-11, "80", 79.43282347242815},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(bandName(c.number).text, c.name) << c.number;
        EXPECT_DOUBLE_EQ(bandCentre(c.number), c.centre) << c.number;
        EXPECT_DOUBLE_EQ(bandLow(c.number), c.centre * std::pow(10.0, -0.05)) << c.number;
        EXPECT_LT(bandLow(c.number), bandCentre(c.number));
        EXPECT_LT(bandCentre(c.number), bandLow(c.number + 1));
    }
}

TEST(ModeBands, CountEachModeOnceAndMarkAFallingCount) {
    // Walls 1.715 m apart ring at 100, 200, 300 ... Hz: the 125 Hz band
    // holds none, fewer than the 100 Hz band's one.
    const Room walls = roomOf({1.715});
    const std::vector<RoomMode> modes = modesOf(walls, 1000);
    ModeBand bands[kMaxModeBands];
    const int made =
        modeBands(modes.data(), static_cast<long>(modes.size()), 1000, bands, kMaxModeBands);
    ASSERT_GT(made, 0);
    EXPECT_STREQ(bandName(bands[0].number).text, "100");
    EXPECT_LE(bands[made - 1].high, 1000);
    EXPECT_GT(bandLow(bands[made - 1].number + 2), 1000); // the next band reaches past the limit
    std::map<std::string, std::pair<long, bool>> seen;
    long counted = 0;
    for (int i = 0; i < made; ++i) {
        seen[bandName(bands[i].number).text] = {bands[i].modes, bands[i].fewerThanBelow};
        counted += bands[i].modes;
        if (i > 0) {
            EXPECT_EQ(bands[i].low, bands[i - 1].high);
        }
    }
    EXPECT_EQ(counted, 8); // 100 ... 800 Hz: 900 Hz is in the 1000 Hz band, which reaches past
    EXPECT_EQ(seen["100"], std::make_pair(1L, false));
    EXPECT_EQ(seen["125"], std::make_pair(0L, true));
    EXPECT_EQ(seen["160"], std::make_pair(0L, false));
    EXPECT_EQ(seen["200"], std::make_pair(1L, false));
    EXPECT_EQ(modeBands(modes.data(), 0, 1000, bands, kMaxModeBands), 0);
}

} // namespace
} // namespace wl
