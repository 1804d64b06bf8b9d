// The dialog's controller against an in-memory dialog: start, refresh, entries, toggles.
#include "dialog_controller.h"

#include "fake_surface.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace wl {
namespace {

constexpr unsigned kIdOk = 1, kIdCancel = 2, kEnChange = 0x0300, kEnUpdate = 0x0400;

using Rows = std::array<int, kRowCount>;

class DialogControllerTest : public testing::Test {
  protected:
    void SetUp() override {
        controller.instance = &moduleMarker;
        ASSERT_TRUE(controller.onInit(dialog.handle()));
    }

    const std::string& text(int id) { return dialog.control(id).text; }
    int sliderPosition() { return dialog.control(IDC_SLIDER).position; }

    Rows shownRows() {
        Rows rows;
        for (int k = 0; k < kRowCount; ++k) {
            rows[k] = std::stoi(text(kRowControls[k].frequency));
        }
        return rows;
    }

    // The shown rows, the table and the slider must tell one story.
    void expectRows(const Rows& expected) {
        EXPECT_EQ(shownRows(), expected);
        for (int k = 0; k < kRowCount; ++k) {
            EXPECT_EQ(controller.table.row(k), expected[k]) << "table row " << k;
        }
        EXPECT_EQ(sliderPosition(), expected[0]) << "slider";
    }

    std::string pressedToggles() {
        std::string pressed;
        for (const UnitToggle& toggle : kUnitToggles) {
            if (dialog.control(toggle.id).checked) {
                pressed += std::to_string(toggle.id) + " ";
            }
        }
        return pressed;
    }

    int moduleMarker = 0;
    FakeDialog dialog;
    DialogController controller;
    FakeUser user{dialog, controller};
};

TEST_F(DialogControllerTest, StartsAtOneHundredHertzInFeet) {
    EXPECT_EQ(dialog.smallIcon, IDI_MAIN);
    EXPECT_EQ(dialog.iconModule, &moduleMarker);
    EXPECT_EQ(dialog.control(IDC_SLIDER).minimum, 1);
    EXPECT_EQ(dialog.control(IDC_SLIDER).maximum, 3000);
    EXPECT_EQ(pressedToggles(), "1017 ");
    expectRows({100, 200, 300, 400, 500, 600, 700, 800});
    EXPECT_EQ(text(IDC_FULL_1), "11.300 ft");
    EXPECT_EQ(text(IDC_HALF_1), "5.650 ft");
    EXPECT_EQ(text(IDC_QUARTER_1), "2.825 ft");
    EXPECT_EQ(text(IDC_FULL_2), "5.650 ft");
    EXPECT_EQ(text(IDC_HALF_2), "2.825 ft");
    EXPECT_EQ(text(IDC_QUARTER_2), "1.413 ft");
    EXPECT_TRUE(dialog.messages.empty());
}

TEST_F(DialogControllerTest, DraggingToTheRightEndShowsTheTopOfTheRange) {
    user.dragTo(3000);
    expectRows({3000, 6000, 9000, 12000, 15000, 18000, 21000, 24000});
    EXPECT_EQ(text(IDC_FULL_8), "0.047 ft");
}

TEST_F(DialogControllerTest, LineStepsMoveByOneWithinTheSlidersRange) {
    const struct {
        int start, code, expected;
    } cases[] = {
        {100, kTbLineUp, 99},
        {100, kTbLineDown, 101},
        {1, kTbLineUp, 1},
        {3000, kTbLineDown, 3000},
    };
    for (const auto& c : cases) {
        user.dragTo(c.start);
        // The trackbar steps its own thumb before it notifies.
        FakeControl& slider = dialog.control(IDC_SLIDER);
        slider.position =
            std::max(1, std::min(3000, slider.position + (c.code == kTbLineUp ? -1 : 1)));
        user.scroll(c.code);
        EXPECT_EQ(controller.table.row(0), c.expected) << "from " << c.start << ", code " << c.code;
        EXPECT_EQ(sliderPosition(), c.expected) << "from " << c.start << ", code " << c.code;
    }
}

TEST_F(DialogControllerTest, PageStepsTakeTheSlidersOwnPosition) {
    for (int code : {kTbPageDown, kTbPageUp}) {
        dialog.control(IDC_SLIDER).position = code == kTbPageDown ? 699 : 42;
        user.scroll(code);
        EXPECT_EQ(controller.table.row(0), code == kTbPageDown ? 699 : 42) << "code " << code;
    }
    expectRows({42, 84, 126, 168, 210, 252, 294, 336});
}

TEST_F(DialogControllerTest, OtherScrollCodesPutTheThumbBackAtN) {
    for (int code : {kTbThumbPosition, kTbTop, kTbBottom, kTbEndTrack, 9, -1}) {
        dialog.control(IDC_SLIDER).position = code == kTbBottom ? 3000 : 1;
        user.scroll(code, 1234);
        EXPECT_EQ(controller.table.row(0), 100) << "code " << code;
        EXPECT_EQ(sliderPosition(), 100) << "code " << code;
    }
}

TEST_F(DialogControllerTest, EachToggleSelectsItsUnitAlone) {
    const struct {
        int id;
        const char* suffix;
        const char* ofN[kLengthColumns]; // row N's full, half and quarter wave
    } cases[] = {
        {IDC_INCHES, " in", {"135.600 in", "67.800 in", "33.900 in"}},
        {IDC_METERS, " mt", {"3.503 mt", "1.752 mt", "0.876 mt"}},
        {IDC_CENTIMETERS, " cm", {"350.300 cm", "175.150 cm", "87.575 cm"}},
        {IDC_DELAY, " msec", {"10.000 msec", "5.000 msec", "2.500 msec"}},
        {IDC_FEET, " ft", {"11.300 ft", "5.650 ft", "2.825 ft"}},
    };
    for (const auto& c : cases) {
        for (int clicks = 0; clicks < 2; ++clicks) { // the pressed toggle again stays pressed
            user.click(c.id);
            SCOPED_TRACE(testing::Message() << "toggle " << c.id << ", click " << clicks + 1);
            for (const UnitToggle& toggle : kUnitToggles) {
                EXPECT_EQ(dialog.control(toggle.id).checked, toggle.id == c.id)
                    << "toggle " << toggle.id;
            }
            for (const RowControls& row : kRowControls) {
                for (int id : row.length) {
                    const std::string& t = text(id);
                    EXPECT_EQ(t.substr(t.size() - std::string(c.suffix).size()), c.suffix)
                        << "box " << id;
                }
            }
            for (int column = 0; column < kLengthColumns; ++column) {
                EXPECT_EQ(text(kRowControls[0].length[column]), c.ofN[column]);
            }
        }
    }
}

TEST_F(DialogControllerTest, DelayWinsOverAnyLengthUnit) {
    user.click(IDC_DELAY);
    dialog.control(IDC_METERS).checked = true; // pressed behind the controller's back
    controller.refresh();
    EXPECT_EQ(text(IDC_FULL_1), "10.000 msec");
    dialog.control(IDC_DELAY).checked = false;
    dialog.control(IDC_INCHES).checked = true;
    controller.refresh();
    EXPECT_EQ(text(IDC_FULL_1), "135.600 in")
        << "the first pressed of feet, inches, meters, centimeters";
}

TEST_F(DialogControllerTest, ZeroInRowNShowsTheRangeMessageAndClamps) {
    user.typeAndLeave(IDC_FREQ_1, "0");
    ASSERT_EQ(dialog.messages.size(), 1u);
    EXPECT_EQ(dialog.messages[0].text,
              "Frequency must be between 1 hz and 3000 hz for the fundamental frequency");
    EXPECT_EQ(dialog.messages[0].caption, "Invalid Frequency");
    expectRows({1, 2, 3, 4, 5, 6, 7, 8});
}

TEST_F(DialogControllerTest, AnEntryInAHarmonicRowRederivesTheTable) {
    user.typeAndLeave(IDC_FREQ_3, "450");
    EXPECT_TRUE(dialog.messages.empty());
    expectRows({150, 300, 450, 600, 750, 900, 1050, 1200});
}

TEST_F(DialogControllerTest, TabbingThroughRowN3CanLowerTheTable) {
    user.typeAndLeave(IDC_FREQ_2, "7");
    expectRows({3, 7, 10, 14, 17, 21, 24, 28});
    controller.onCommand(IDC_FREQ_3, kEnKillFocus); // left without typing: 10 is stored as 9
    expectRows({3, 6, 9, 12, 15, 18, 21, 24});
}

TEST_F(DialogControllerTest, AnyTextEndsInAStoredValueAndARefresh) {
    const struct {
        int row;
        const char* text;
        bool message;
        int fundamental;
    } cases[] = {
        {0, "", true, 1},         {0, "abc", true, 1},
        {0, "-", true, 1},        {0, "+", true, 1},
        {0, "   ", true, 1},      {1, "1e999999", true, 3000},
        {1, "-1e999", true, 1},   {2, "99999999999999999999999", true, 3000},
        {3, "1d3", false, 250},   {7, "24000x", false, 3000},
        {4, "\xff\xfe", true, 1},
    };
    for (const auto& c : cases) {
        dialog.messages.clear();
        user.typeAndLeave(kRowControls[c.row].frequency, c.text);
        SCOPED_TRACE(testing::Message() << "\"" << c.text << "\" in row " << c.row);
        EXPECT_EQ(dialog.messages.size(), c.message ? 1u : 0u);
        EXPECT_EQ(controller.table.row(0), c.fundamental);
        for (int k = 0; k < kRowCount; ++k) {
            EXPECT_EQ(text(kRowControls[k].frequency), std::to_string(c.fundamental * (k + 1)));
        }
    }
}

TEST_F(DialogControllerTest, EnterEscapeAndForeignNotificationsChangeNothing) {
    user.typeAndLeave(IDC_FREQ_1, "440");
    dialog.control(IDC_FREQ_2).text = "1"; // typed, not yet left
    const auto typed = dialog.controls;
    controller.onCommand(kIdOk, kBnClicked);
    controller.onCommand(kIdCancel, kBnClicked);
    controller.onCommand(IDC_FREQ_2, kEnChange);
    controller.onCommand(IDC_FREQ_2, kEnUpdate);
    controller.onCommand(IDC_FULL_1, kEnKillFocus); // read-only boxes report it too
    controller.onCommand(IDC_SLIDER, kEnKillFocus);
    controller.onCommand(IDC_FEET, kEnKillFocus);
    controller.onCommand(IDC_FREQ_1, kBnClicked);
    controller.onCommand(9999, kBnClicked);
    controller.onCommand(IDC_FREQ_1, 0xFFFF);
    controller.onScroll(nullptr, kTbLineDown, 0);
    controller.onScroll(dialog.controlHandle(IDC_FULL_1), kTbThumbTrack, 7);
    EXPECT_TRUE(dialog.controls == typed);
    EXPECT_FALSE(dialog.ended);
    EXPECT_TRUE(dialog.messages.empty());
}

TEST_F(DialogControllerTest, CloseEndsTheDialogWithCodeZero) {
    controller.onClose(dialog.handle());
    EXPECT_TRUE(dialog.ended);
    EXPECT_EQ(dialog.quitCode, 0);
}

TEST_F(DialogControllerTest, ABoxLosingFocusWhileTheMessageIsUpIsHandledInBetween) {
    // Tab from row N moves the focus to row N * 2; the message box then takes
    // it from there, so that box's loss of focus arrives inside the modal loop.
    dialog.whileMessageShown = [this] { controller.onCommand(IDC_FREQ_2, kEnKillFocus); };
    user.typeAndLeave(IDC_FREQ_1, "0");
    EXPECT_EQ(dialog.messages.size(), 1u);
    expectRows({1, 2, 3, 4, 5, 6, 7, 8});
}

TEST_F(DialogControllerTest, AnOutOfRangeBoxLeftWhileTheMessageIsUpGetsItsOwnMessage) {
    dialog.control(IDC_FREQ_2).text = "1"; // typed into N * 2 before the focus moved
    dialog.whileMessageShown = [this] { controller.onCommand(IDC_FREQ_2, kEnKillFocus); };
    user.typeAndLeave(IDC_FREQ_1, "5000");
    ASSERT_EQ(dialog.messages.size(), 2u);
    EXPECT_EQ(dialog.messages[1].text,
              "Frequency must be between 2 hz and 6000 hz for the N * 2 harmonic");
    // The inner entry refreshed first (rows from N * 2 = 2); the outer one then
    // stored 3000 in row N, and the first changed row wins.
    expectRows({3000, 6000, 9000, 12000, 15000, 18000, 21000, 24000});
}

} // namespace
} // namespace wl
