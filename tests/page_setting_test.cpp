// The setting the page's address holds: that it brings back exactly the
// table that was shown, for every table the dialog can show, and that any
// other text is read part by part.
#include "dialog_controller.h"
#include "fake_surface.h"
#include "page_address.h"
#include "page_setting.h"
#include "setting_shown.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace wl {
namespace {

std::string textOf(const Setting& setting) {
    char text[kSettingTextSize];
    writeSetting(setting, text);
    return text;
}

bool sameRows(const HarmonicTable& a, const HarmonicTable& b) {
    for (int k = 0; k < kRowCount; ++k) {
        if (a.row(k) != b.row(k)) {
            return false;
        }
    }
    return true;
}

// Every table the dialog can show comes from one value stored in one row
// (the slider stores into row N, and an entry stores a whole number in its
// row's range): each, written and read back, gives the same table.
TEST(PageSetting, EveryTableComesBackFromItsText) {
    int written = 0;
    for (int row = 0; row < kRowCount; ++row) {
        const int m = row + 1;
        for (std::int32_t value = m; value <= 3000 * m; ++value) {
            const DisplayUnit unit = static_cast<DisplayUnit>(value % kUnitCount);
            const HarmonicTable shown = tableOf(dialogSetting(row, value, unit));
            const std::string text = textOf(settingOf(shown, unit));
            Setting read;
            ASSERT_TRUE(readSetting(text.c_str(), static_cast<int>(text.size()), read)) << text;
            ASSERT_TRUE(sameRows(tableOf(read), shown))
                << "stored " << value << " in row " << row << ", wrote " << text;
            ASSERT_EQ(read.unit, unit) << text;
            ASSERT_LT(text.size(), static_cast<std::size_t>(kSettingTextSize));
            ++written;
        }
    }
    EXPECT_EQ(written, 2999 * 36 + kRowCount); // each row k: 1 ... 3000 times k + 1
}

TEST(PageSetting, NamesTheRowATableCameFrom) {
    const struct {
        Setting stored;
        const char* text;
    } cases[] = {
        {dialogSetting(0, 100, DisplayUnit::feet), "n=100&unit=feet"},
        {dialogSetting(0, 440, DisplayUnit::meters), "n=440&unit=meters"},
        {dialogSetting(1, 880, DisplayUnit::meters), "n=440&unit=meters"}, // N's multiples: row N
        {dialogSetting(2, 4, DisplayUnit::feet), "n3=4&unit=feet"}, // 1, 2, 4, 5, 6, 8, 9, 10
        {dialogSetting(6, 61, DisplayUnit::delay),
         "n3=26&unit=delay"}, // the first row that gives the table
        {dialogSetting(2, 9, DisplayUnit::inches),
         "n=3&unit=inches"}, // (10 typed in N * 3 stores 9)
        {dialogSetting(7, 24000, DisplayUnit::centimeters), "n=3000&unit=centimeters"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textOf(settingOf(tableOf(c.stored), c.stored.unit)), c.text);
    }
}

// Each part on its own, as the command line takes its options: what is
// not a part, or not a value of its part, is left out and the rest kept; a
// row's frequency is clamped and stored as one typed into the row is. Each
// text is written back as the setting it gives.
TEST(PageSetting, ReadsEachPartOnItsOwn) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"", "n=100&unit=feet"},
        {"n=440&unit=meters", "n=440&unit=meters"},
        {"unit=meters&n=440", "n=440&unit=meters"},
        {"n3=4", "n3=4&unit=feet"},
        {"unit=delay", "n=100&unit=delay"},
        {"n8=24000", "n8=24000&unit=feet"},
        {"n2=2", "n2=2&unit=feet"},
        // A whole number in the row's range is what it stored; any other is
        // stored as the dialog stores the text typed into the row: clamped
        // into its range, a fraction cut (10.5 in row N * 3 as 10).
        {"n=3001", "n=3000&unit=feet"},
        {"n=0", "n=1&unit=feet"},
        {"n=-5", "n=1&unit=feet"},
        {"n2=1", "n2=2&unit=feet"},
        {"n8=24001", "n8=24000&unit=feet"},
        {"n=27.5&unit=meters", "n=27&unit=meters"},
        {"n3=10", "n3=10&unit=feet"},
        {"n3=10.5", "n3=10&unit=feet"},
        {"n3=9.9", "n3=9&unit=feet"},
        {"n=0440", "n=440&unit=feet"},
        {"n=+440", "n=440&unit=feet"},
        {"n=440.0", "n=440&unit=feet"},
        {"n=1e3", "n=1000&unit=feet"},
        // Parts that are none, or whose values are not theirs: left out.
        {"garbage", "n=100&unit=feet"},
        {"n=", "n=100&unit=feet"},
        {"n=1e400", "n=100&unit=feet"},
        {"n=NaN&unit=meters", "n=100&unit=meters"},
        {"n=%34%34%30", "n=100&unit=feet"},
        {"n= 440", "n=100&unit=feet"},
        {"n=27,5", "n=100&unit=feet"},
        {"n=4400000000000000000000", "n=100&unit=feet"},
        {"N=440", "n=100&unit=feet"},
        {"n1=440", "n=100&unit=feet"},
        {"n9=440", "n=100&unit=feet"},
        {"n=440&unit=yards", "n=440&unit=feet"},
        {"n=440&unit=Meters", "n=440&unit=feet"},
        {"n=440&x=1", "n=440&unit=feet"},
        {"n=440;unit=feet", "n=100&unit=feet"},
        {"<script>alert(1)</script>", "n=100&unit=feet"},
        {"&n=440&&unit=meters&", "n=440&unit=meters"},
        // Twice: the last that is one.
        {"n=440&n=880", "n=880&unit=feet"},
        {"n=440&n2=880", "n2=880&unit=feet"},
        {"n=440&n=abc", "n=440&unit=feet"},
        {"unit=meters&unit=feet", "n=100&unit=feet"},
        {"unit=meters&unit=yards", "n=100&unit=meters"},
        // A room as --room takes it, a bare one in the unit's length
        // (meters for delay), and its limit beside it; a limit without a
        // room is none.
        {"room=5.5x4.2x2.7m&up-to=200", "n=100&unit=feet&room=5.5x4.2x2.7m&up-to=200"},
        {"room=18x14x9", "n=100&unit=feet&room=18x14x9ft"},
        {"room=5&unit=delay", "n=100&unit=delay&room=5m"},
        {"unit=inches&room=5x4", "n=100&unit=inches&room=5x4in"},
        {"room=5x4x3x2m", "n=100&unit=feet"},
        {"room=0.05m", "n=100&unit=feet"},
        {"room=5x-4m", "n=100&unit=feet"},
        {"room=5m&room=5xm", "n=100&unit=feet&room=5m"},
        {"room=5m&up-to=3001", "n=100&unit=feet&room=5m"},
        {"room=5m&up-to=0.5", "n=100&unit=feet&room=5m"},
        {"room=5m&up-to=2e2", "n=100&unit=feet&room=5m&up-to=2e2"},
        {"up-to=200", "n=100&unit=feet"},
        {"room=<b>5</b>", "n=100&unit=feet"},
    };
    for (const auto& c : cases) {
        Setting setting = dialogSetting(3, 33, DisplayUnit::inches);
        EXPECT_TRUE(readSetting(c.text, static_cast<int>(std::strlen(c.text)), setting)) << c.text;
        EXPECT_EQ(textOf(setting), c.written) << '"' << c.text << '"';
    }
    // Longer than any setting: refused before it is read, left alone.
    const std::string longText = "n=440&unit=meters" + std::string(100000, '0');
    Setting setting = dialogSetting(3, 33, DisplayUnit::inches);
    EXPECT_FALSE(readSetting(longText.c_str(), static_cast<int>(longText.size()), setting));
    EXPECT_EQ(textOf(setting), "n4=33&unit=inches");
}

// The room's air in the text: each part as the command line's option takes
// it, left out where it is not one (or the air beside it leaves it out),
// the rest kept; a row's frequency as given where an air is, clamped into
// the row's range; written back as read.
TEST(PageSetting, ReadsTheAirsPartsAsTheCommandLineTakesThem) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"n=27.5&unit=meters&temperature=20&humidity=50",
         "n=27.5&unit=meters&temperature=20&humidity=50"},
        {"temperature=68F", "n=100&unit=feet&temperature=68F"},
        {"temperature=20C&pressure=90", "n=100&unit=feet&temperature=20C&pressure=90"},
        {"speed=1125ft/s&n3=4", "n3=4&unit=feet&speed=1125ft/s"},
        {"n=1e3&speed=343m/s&samples=48000", "n=1e3&unit=feet&speed=343m/s&samples=48000"},
        {"samples=44100", "n=100&unit=feet&samples=44100"},
        // Parts that are none, or that the air beside them leaves out.
        {"temperature=61", "n=100&unit=feet"},
        {"temperature=abc&n=440", "n=440&unit=feet"},
        {"temperature=&n=440", "n=440&unit=feet"},
        {"temperature=20&temperature=25", "n=100&unit=feet&temperature=25"},
        {"temperature=20&temperature=99", "n=100&unit=feet&temperature=20"},
        {"humidity=50", "n=100&unit=feet"},
        {"temperature=35&humidity=50", "n=100&unit=feet&temperature=35"},
        {"temperature=20&speed=343m/s", "n=100&unit=feet&temperature=20"},
        {"speed=343", "n=100&unit=feet"},
        {"samples=48000.0", "n=100&unit=feet"},
        {"samples=7999&unit=delay", "n=100&unit=delay"},
        // A row's frequency in the air: clamped into the row's range, a
        // part of the air kept when another is bad.
        {"n=3001&unit=meters&temperature=20", "n=3000&unit=meters&temperature=20"},
        {"n=0.5&temperature=20", "n=1&unit=feet&temperature=20"},
        {"n2=6000.5&speed=343m/s", "n2=6000&unit=feet&speed=343m/s"},
        {"n=27.5&temperature=61", "n=27&unit=feet"},
        {"n=%32%30&temperature=20", "n=100&unit=feet&temperature=20"},
        {"n= 20&temperature=20", "n=100&unit=feet&temperature=20"},
        {"x=1&temperature=20", "n=100&unit=feet&temperature=20"},
        {"n=440&unit=yards&temperature=20", "n=440&unit=feet&temperature=20"},
        {"n=27.5&temperature=20&humidity=500", "n=27.5&unit=feet&temperature=20"},
        // A distance with its symbol, or bare in the unit's length unit.
        {"distance=12m", "n=100&unit=feet&distance=12m"},
        {"distance=12&unit=meters", "n=100&unit=meters&distance=12m"},
        {"distance=12", "n=100&unit=feet&distance=12ft"},
        {"unit=delay&distance=12", "n=100&unit=delay&distance=12m"},
        {"distance=3000&unit=feet", "n=100&unit=feet&distance=3000ft"},
        {"distance=3000&unit=meters", "n=100&unit=meters"},
        {"distance=12yd", "n=100&unit=feet"},
        {"distance=12%20m", "n=100&unit=feet"},
    };
    for (const auto& c : cases) {
        Setting setting;
        EXPECT_TRUE(readSetting(c.text, static_cast<int>(std::strlen(c.text)), setting)) << c.text;
        EXPECT_EQ(textOf(setting), c.written) << '"' << c.text << '"';
    }
}

// Through the controller, as the page uses it: after random user events, a
// fresh dialog shown the setting shows the same 32 texts, slider and toggle.
TEST(PageSetting, AFreshDialogShowsWhatTheSettingWasTakenFrom) {
    std::mt19937 random(20261224);
    for (int trial = 0; trial < 300; ++trial) {
        FakeDialog dialog;
        DialogController controller;
        controller.onInit(dialog.handle());
        FakeUser user{dialog, controller};
        for (int event = static_cast<int>(random() % 6); event > 0; --event) {
            const auto what = random();
            userEvent(user, what, random());
        }
        FakeDialog fresh;
        DialogController opened;
        opened.onInit(fresh.handle());
        showSetting(opened, settingShown(controller));
        for (int id : kDialogControlIds.id) {
            ASSERT_EQ(fresh.control(id), dialog.control(id))
                << "control " << id << ", trial " << trial;
        }
    }
}

// The page's start: a dialog that already shows the start state (the page
// carries what onInit wrote) is taken over without a write, so that what
// was typed before is kept, and from then on every event ends in the same
// controls as in the dialog onInit started.
TEST(PageSetting, ADialogShowingTheStartStateIsTakenOverAsIfStarted) {
    std::mt19937 random(20261225);
    for (int trial = 0; trial < 100; ++trial) {
        FakeDialog started;
        DialogController controller;
        controller.onInit(started.handle());
        // Typed into a box before the takeover, and left after it.
        const int box = kRowControls[trial % kRowCount].frequency;
        const std::string typed = std::to_string(random() % 30000);
        FakeDialog shown = started;
        shown.control(box).text = typed;
        DialogController takenOver;
        takeOverShown(takenOver, shown.handle());
        ASSERT_EQ(shown.control(box).text, typed) << "trial " << trial;
        started.control(box).text = typed;
        for (int id : kDialogControlIds.id) {
            ASSERT_EQ(shown.control(id), started.control(id)) << "control " << id << " at start";
        }
        FakeUser users[] = {{started, controller}, {shown, takenOver}};
        for (FakeUser& user : users) {
            user.typeAndLeave(box, typed);
        }
        for (int event = 0; event < 4; ++event) {
            const auto what = random(), value = random();
            for (FakeUser& user : users) {
                userEvent(user, what, value);
            }
            for (int id : kDialogControlIds.id) {
                ASSERT_EQ(shown.control(id), started.control(id))
                    << "control " << id << ", trial " << trial << ", event " << event;
            }
            ASSERT_EQ(textOf(settingShown(takenOver)), textOf(settingShown(controller)))
                << "trial " << trial;
        }
    }
}

// The page's address: one changed by hand while the range message is up
// waits, with the controller left alone and nothing written, and is shown
// once the event that showed the message is done, standing for what is
// shown from then on; with no change, that event's table is written.
TEST(PageSetting, AnAddressChangedWhileTheMessageIsUpIsShownAfterIt) {
    struct Case {
        const char* changedTo; // nullptr: not changed
        Setting shown;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {nullptr, dialogSetting(0, 1, DisplayUnit::feet), {"n=1&unit=feet"}},
        {"n=440&unit=meters", dialogSetting(0, 440, DisplayUnit::meters), {}},
        {"n3=4&unit=delay", dialogSetting(2, 4, DisplayUnit::delay), {}},
        {"garbage", Setting{}, {}},
    };
    for (const Case& c : cases) {
        const std::string name = c.changedTo ? c.changedTo : "(not changed)";
        FakeDialog dialog;
        DialogController controller;
        PageController page{controller};
        PageAddress address{page};
        address.onInit(dialog.handle(), false, "", 0);
        dialog.whileMessageShown = [&] {
            const auto before = dialog.controls;
            if (c.changedTo) {
                address.onChanged(c.changedTo, static_cast<int>(std::strlen(c.changedTo)));
            }
            EXPECT_EQ(dialog.controls, before) << name << ": changed while the message was up";
        };
        dialog.control(kRowControls[0].frequency).text = "0";
        address.onCommand(static_cast<unsigned>(kRowControls[0].frequency), kEnKillFocus);
        ASSERT_EQ(dialog.messages.size(), 1u) << name;

        FakeDialog fresh;
        DialogController opened;
        opened.onInit(fresh.handle());
        showSetting(opened, c.shown);
        for (int id : kDialogControlIds.id) {
            ASSERT_EQ(dialog.control(id), fresh.control(id)) << name << ": control " << id;
        }
        // Putting the thumb back at N changes nothing shown, so nothing is written.
        address.onScroll(dialog.controlHandle(IDC_SLIDER), kTbEndTrack, 0);
        EXPECT_EQ(dialog.addressWrites, c.written) << name;

        std::vector<std::string> written = c.written;
        for (FakeDialog* d : {&dialog, &fresh}) {
            d->control(IDC_INCHES).checked = true;
        }
        address.onCommand(IDC_INCHES, kBnClicked);
        opened.onCommand(IDC_INCHES, kBnClicked);
        written.push_back(textOf(settingShown(opened)));
        EXPECT_EQ(dialog.addressWrites, written) << name << ": an event after it";
    }
}

} // namespace
} // namespace wl
