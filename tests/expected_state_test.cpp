// The soaks' model: the one-line form of actions that replays are written
// in, and the slider arithmetic both drivers use to reach a position.
#include "expected_state.h"

#include <gtest/gtest.h>

namespace {

TEST(ExpectedStateTest, ActionsReadBackAsWritten) {
    for (const char* line : {"key tab", "key tab shift", "key page-down", "key space", "click 1017",
                             "drag -20 1", "drag 311 1886", "drag-to 2709", "type 1009 ",
                             "type 1033 1e3 .5D+x", "type 1004 9999999999+124000.E"}) {
        model::Action action;
        ASSERT_TRUE(model::parse(line, action)) << line;
        EXPECT_EQ(line, model::toLine(action));
    }
    model::Action action;
    for (const char* bad : {"", "key", "key shift", "click", "drag 5", "hover 1000"}) {
        EXPECT_FALSE(model::parse(bad, action)) << '"' << bad << '"';
    }
}

TEST(ExpectedStateTest, EveryCommonPositionIsReachedOnEverySlider) {
    const model::SliderGeometry exe{501, 8, 493, 11}, page{429, 8, 421, 11};
    const std::vector<int> common = model::commonPositions({exe, page});
    ASSERT_GT(common.size(), 2u);
    EXPECT_EQ(1, common.front());
    EXPECT_EQ(3000, common.back());
    for (int position : common) {
        for (const model::SliderGeometry& slider : {exe, page}) {
            EXPECT_EQ(position,
                      model::sliderPositionAt(slider, model::sliderXFor(slider, position)))
                << "slider " << slider.width << " px, position " << position;
        }
    }
    // The trackbar's own arithmetic: the thumb's half width in whole pixels.
    EXPECT_EQ(1886, model::sliderPositionAt(exe, 311));
}

TEST(ExpectedStateTest, LeavingABoxWithAMessageOffersBothOrders) {
    model::State state = model::start(wl::kExeDialog);
    state.focus = wl::kRowControls[1].frequency;
    state.box[1] = "1"; // below N * 2's range
    const std::vector<model::Outcome> outcomes =
        model::moveFocus(state, wl::kRowControls[2].frequency);
    ASSERT_EQ(2u, outcomes.size());
    for (const model::Outcome& outcome : outcomes) {
        EXPECT_EQ("Frequency must be between 2 hz and 6000 hz for the N * 2 harmonic",
                  outcome.message);
        EXPECT_EQ(1, outcome.state.table.row(0));
        EXPECT_EQ(wl::kRowControls[2].frequency, outcome.state.focus);
    }
}

} // namespace
