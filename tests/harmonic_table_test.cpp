// The harmonic table: its rows, and the rule that keeps them harmonics.
#include "dialog/harmonic_table.h"

#include <gtest/gtest.h>

#include <array>

namespace wl {
namespace {

using Rows = std::array<std::int32_t, kRowCount>;

Rows currentRows(const HarmonicTable& table) {
    Rows rows;
    for (int k = 0; k < kRowCount; ++k) {
        rows[k] = table.row(k);
    }
    return rows;
}

TEST(HarmonicTable, StartsAtOneHundredHertzAndItsHarmonics) {
    HarmonicTable table;
    table.initialise();
    const Rows expected{100, 200, 300, 400, 500, 600, 700, 800};
    EXPECT_EQ(currentRows(table), expected);
    for (int k = 0; k < kRowCount; ++k) {
        EXPECT_EQ(table.synced[k], expected[k]) << "synced row " << k;
    }
}

TEST(HarmonicTable, ResyncWithoutAChangeWritesNothing) {
    HarmonicTable table;
    table.initialise();
    // Values that no derivation could give: a write would overwrite them.
    const Rows odd{7, 5, 3, 1, 2, 4, 6, 8};
    for (int k = 0; k < kRowCount; ++k) {
        table.current[k] = table.synced[k] = odd[k];
    }
    table.resync();
    EXPECT_EQ(currentRows(table), odd);
}

struct ResyncCase {
    int row;
    std::int32_t value;
    Rows expected;
};

TEST(HarmonicTable, ResyncDerivesEveryRowFromTheChangedOne) {
    const ResyncCase cases[] = {
        {0, 3000, {3000, 6000, 9000, 12000, 15000, 18000, 21000, 24000}},
        {0, 1, {1, 2, 3, 4, 5, 6, 7, 8}},
        {1, 301, {150, 301, 451, 602, 752, 903, 1053, 1204}},
        {2, 9, {3, 6, 9, 12, 15, 18, 21, 24}},
        {2, 11, {3, 7, 11, 14, 18, 22, 25, 29}},
        // 61 / 7 * 7 is 60.99999999999999: the changed row itself drops to 60.
        {6, 61, {8, 17, 26, 34, 43, 52, 60, 69}},
        {7, 24000, {3000, 6000, 9000, 12000, 15000, 18000, 21000, 24000}},
    };
    for (const ResyncCase& c : cases) {
        HarmonicTable table;
        table.initialise();
        table.setRow(c.row, c.value);
        table.resync();
        EXPECT_EQ(currentRows(table), c.expected) << "row " << c.row << " set to " << c.value;
        for (int k = 0; k < kRowCount; ++k) {
            EXPECT_EQ(table.synced[k], table.current[k])
                << "row " << c.row << " set to " << c.value;
        }
    }
}

TEST(HarmonicTable, OnlyTheFirstChangedRowCounts) {
    HarmonicTable table;
    table.initialise();
    table.setRow(5, 1234);
    table.setRow(1, 301);
    table.resync();
    const Rows expected{150, 301, 451, 602, 752, 903, 1053, 1204};
    EXPECT_EQ(currentRows(table), expected);
}

TEST(HarmonicTable, WritingARowDerivesNothingUntilResync) {
    HarmonicTable table;
    table.initialise();
    table.setRow(0, 440);
    const Rows expected{440, 200, 300, 400, 500, 600, 700, 800};
    EXPECT_EQ(currentRows(table), expected);
    EXPECT_EQ(table.synced[0], 100);
}

} // namespace
} // namespace wl
