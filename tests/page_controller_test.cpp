// The page around the dialog: the room's air beneath it, what each of its
// boxes takes, the rows worked in that air, the delays in samples, and the
// way back to the dialog's air; against the in-memory dialog.
#include "page_controller.h"

#include "fake_surface.h"
#include "page_controls.h"
#include "page_setting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace wl {
namespace {

using PageUser = UserOf<PageController>;

// The length units' symbols as a message lists them: "ft, in, m or cm".
std::string lengthSymbols() {
    std::vector<std::string> symbols;
    for (const Unit& u : kUnits) {
        if (!u.isDelay) {
            symbols.emplace_back(u.symbol);
        }
    }
    std::string listed;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        listed += (i == 0 ? "" : i + 1 == symbols.size() ? " or " : ", ") + symbols[i];
    }
    return listed;
}

constexpr char kTemperatureRange[] = "Temperature must be between -50 C and 60 C (-58 F and 140 F)";
constexpr char kHumidTemperature[] =
    "Temperature must be between 0 C and 30 C (32 F and 86 F) with a humidity or a pressure";
constexpr char kHumidityRange[] = "Relative humidity must be between 0 % and 100 %";
constexpr char kHumidityNeeds[] =
    "Relative humidity needs a temperature between 0 C and 30 C (32 F and 86 F)";
constexpr char kPressureRange[] = "Pressure must be between 75 kPa and 102 kPa";
constexpr char kSpeedRange[] =
    "Speed of sound must be between 1 m/s and 10000 m/s (3.28084 ft/s and 32808.4 ft/s)";
constexpr char kRateRange[] = "Sample rate must be a whole number between 8000 Hz and 384000 Hz";
constexpr char kNotAFrequency[] =
    "Frequency must be a decimal number of at most 19 characters, such as 27.5";
constexpr char kFundamental[] =
    "Frequency must be between 1 hz and 3000 hz for the fundamental frequency";

class PageControllerTest : public testing::Test {
  protected:
    void SetUp() override { page.onInit(dialog.handle(), Setting{}); }

    const std::string& text(int id) { return dialog.control(id).text; }
    std::vector<std::string> rows() {
        std::vector<std::string> shown;
        for (const RowControls& row : kRowControls) {
            shown.push_back(text(row.frequency));
        }
        return shown;
    }
    std::string address() {
        char setting[kSettingTextSize];
        writeSetting(page.setting(), setting);
        return setting;
    }
    // The messages shown since the last call: caption, then text.
    std::vector<std::string> messages() {
        std::vector<std::string> said;
        for (const FakeMessage& m : dialog.messages) {
            said.push_back(m.caption + ": " + m.text);
        }
        dialog.messages.clear();
        return said;
    }

    FakeDialog dialog;
    DialogController controller;
    PageController page{controller};
    PageUser user{dialog, page};
};

TEST_F(PageControllerTest, StartsAsTheDialogDoesInTheDialogsAir) {
    FakeDialog started;
    DialogController exe;
    exe.onInit(started.handle());
    for (int id : kDialogControlIds.id) {
        ASSERT_EQ(dialog.control(id), started.control(id)) << "control " << id;
    }
    EXPECT_EQ(
        text(IDC_AIR_SAID),
        "the dialog's speed of sound, 1130 ft/s, in single precision with 0.31 m to the foot");
    EXPECT_TRUE(dialog.control(IDC_AIR_CELSIUS).checked);
    EXPECT_FALSE(dialog.control(IDC_AIR_FAHRENHEIT).checked);
    EXPECT_TRUE(dialog.control(IDC_AIR_METERS_PER_SECOND).checked);
    EXPECT_FALSE(dialog.samplesShown);
    EXPECT_EQ(address(), "n=100&unit=feet");
}

// Each box, from the start: what a value typed into it and left gives (the
// message that names what it takes, or the address that holds it), and
// what the box then shows: a value it takes as the address holds it, on
// the box's scale; one it does not take as typed, kept to be mended.
TEST_F(PageControllerTest, EachBoxTakesWhatTheCommandLineTakes) {
    struct Case {
        int box;
        const char* typed;
        const char* message; // "" for none
        const char* address;
        const char* shows; // nullptr: as typed, kept for the message
    };
    constexpr char kTemperatureWritten[] =
        "Temperature must be a number of degrees, such as 20, 20.5 or 68 F";
    constexpr char kHumidityWritten[] =
        "Relative humidity must be a number of percent, such as 50 or 45.5";
    constexpr char kSpeedWritten[] = "Speed of sound must be a number, such as 343 or 1125 ft/s";
    constexpr char kRateWritten[] = "Sample rate must be a whole number of hertz, such as 48000";
    constexpr char kDistanceRange[] = "Distance must be between 0 m and 1000 m (up to 3280.84 ft)";
    constexpr char kDistanceWritten[] = "Distance must be a number, such as 12 or 39.37 ft";
    constexpr char kFahrenheitRange[] =
        "Temperature must be between -58 F and 140 F (-50 C and 60 C)";
    const Case cases[] = {
        {IDC_AIR_TEMPERATURE, "20", "", "n=100&unit=feet&temperature=20", "20 C"},
        {IDC_AIR_TEMPERATURE, " -50\t", "", "n=100&unit=feet&temperature=-50", "-50 C"},
        {IDC_AIR_TEMPERATURE, "68F", "", "n=100&unit=feet&temperature=68F", "68 F"},
        {IDC_AIR_TEMPERATURE, "68 f", "", "n=100&unit=feet&temperature=68F", "68 F"},
        {IDC_AIR_TEMPERATURE, "20C", "", "n=100&unit=feet&temperature=20", "20 C"},
        {IDC_AIR_TEMPERATURE, "20 c", "", "n=100&unit=feet&temperature=20", "20 C"},
        {IDC_AIR_TEMPERATURE, "20,5", "", "n=100&unit=feet&temperature=20.5", "20.5 C"},
        {IDC_AIR_TEMPERATURE, "60.5", kTemperatureRange, "n=100&unit=feet", nullptr},
        {IDC_AIR_TEMPERATURE, "141F", kFahrenheitRange, "n=100&unit=feet", nullptr},
        {IDC_AIR_TEMPERATURE, "twenty", kTemperatureWritten, "n=100&unit=feet", nullptr},
        {IDC_AIR_TEMPERATURE, "20 K", kTemperatureWritten, "n=100&unit=feet", nullptr},
        {IDC_AIR_TEMPERATURE, "20  C", kTemperatureWritten, "n=100&unit=feet", nullptr},
        {IDC_AIR_TEMPERATURE, "20,5,1", kTemperatureWritten, "n=100&unit=feet", nullptr},
        {IDC_AIR_TEMPERATURE, "1,000.5", kTemperatureWritten, "n=100&unit=feet", nullptr},
        {IDC_AIR_TEMPERATURE, "1e999", kTemperatureWritten, "n=100&unit=feet", nullptr},
        {IDC_AIR_TEMPERATURE, "20 C", "", "n=100&unit=feet&temperature=20", "20 C"},
        {IDC_AIR_TEMPERATURE, "20 C x", kTemperatureWritten, "n=100&unit=feet", nullptr},
        // A humidity or a pressure waits for a temperature.
        {IDC_AIR_HUMIDITY, "50", "", "n=100&unit=feet", "50"},
        {IDC_AIR_HUMIDITY, "100.1", kHumidityRange, "n=100&unit=feet", nullptr},
        {IDC_AIR_HUMIDITY, "50 %", kHumidityWritten, "n=100&unit=feet", nullptr},
        {IDC_AIR_PRESSURE, "74.9", kPressureRange, "n=100&unit=feet", nullptr},
        {IDC_AIR_SPEED, "343", "", "n=100&unit=feet&speed=343m/s", "343 m/s"},
        {IDC_AIR_SPEED, "1125ft/s", "", "n=100&unit=feet&speed=1125ft/s", "1125 ft/s"},
        {IDC_AIR_SPEED, "343 m/s", "", "n=100&unit=feet&speed=343m/s", "343 m/s"},
        {IDC_AIR_SPEED, "343,2", "", "n=100&unit=feet&speed=343.2m/s", "343.2 m/s"},
        {IDC_AIR_SPEED, "0.9", kSpeedRange, "n=100&unit=feet", nullptr},
        {IDC_AIR_SPEED, "343 km/h", kSpeedWritten, "n=100&unit=feet", nullptr},
        {IDC_AIR_SPEED, "1125 ft/s", "", "n=100&unit=feet&speed=1125ft/s", "1125 ft/s"},
        {IDC_AIR_SPEED, "343 m/s/", kSpeedWritten, "n=100&unit=feet", nullptr},
        {IDC_AIR_SPEED, "343 M/S", "", "n=100&unit=feet&speed=343m/s", "343 m/s"},
        {IDC_AIR_SAMPLES, "48000", "", "n=100&unit=feet&samples=48000", "48000"},
        {IDC_AIR_SAMPLES, "44100.5", kRateWritten, "n=100&unit=feet", nullptr},
        {IDC_AIR_SAMPLES, "48 kHz", kRateWritten, "n=100&unit=feet", nullptr},
        {IDC_AIR_SAMPLES, "7999", kRateRange, "n=100&unit=feet", nullptr},
        {IDC_AIR_SAMPLES, "384001", kRateRange, "n=100&unit=feet", nullptr},
        {IDC_AIR_SAMPLES, "99999999999999999999", kRateRange, "n=100&unit=feet", nullptr},
        // A distance: in the unit shown (feet), or as its symbol says.
        {IDC_AIR_DISTANCE, "12", "", "n=100&unit=feet&distance=12ft", "12"},
        {IDC_AIR_DISTANCE, "12 m", "", "n=100&unit=feet&distance=12m", "12"},
        {IDC_AIR_DISTANCE, "12,5cm", "", "n=100&unit=feet&distance=12.5cm", "12.5"},
        {IDC_AIR_DISTANCE, "0", "", "n=100&unit=feet&distance=0ft", "0"},
        {IDC_AIR_DISTANCE, "3281", kDistanceRange, "n=100&unit=feet", nullptr},
        {IDC_AIR_DISTANCE, "-12", kDistanceRange, "n=100&unit=feet", nullptr},
        {IDC_AIR_DISTANCE, "12 yd", kDistanceWritten, "n=100&unit=feet", nullptr},
        {IDC_AIR_DISTANCE, "12,5 Metres", "", "n=100&unit=feet&distance=12.5m", "12.5"},
        {IDC_AIR_OTHER_DISTANCE, "40 FT", "", "n=100&unit=feet&distance=40ft", "40"},
    };
    for (const Case& c : cases) {
        FakeDialog d;
        DialogController dc;
        PageController p{dc};
        p.onInit(d.handle(), Setting{});
        PageUser{d, p}.typeAndLeave(c.box, c.typed);
        const std::string name = std::string(c.typed) + " in " + std::to_string(c.box);
        EXPECT_EQ(d.messages.empty() ? "" : d.messages[0].text, c.message) << name;
        EXPECT_EQ(d.messages.empty() ? 0 : d.messages[0].kept, c.shows ? 0 : c.box) << name;
        char setting[kSettingTextSize];
        writeSetting(p.setting(), setting);
        EXPECT_STREQ(setting, c.address) << name;
        EXPECT_EQ(d.control(c.box).text, c.shows ? c.shows : c.typed) << name;
    }
}

// A distance's delay in the page's air, as the command-line tool gives it
// (wavelength-table --distance 12m -t 20 -s 48000), and in the dialog's air
// at 1130 ft/s; a bare number in the unit beside the box: the distance's
// own, else the length unit shown (meters with delays).
TEST_F(PageControllerTest, ADistanceShowsItsDelay) {
    EXPECT_EQ(text(IDC_AIR_DISTANCE_UNIT), "ft");
    user.typeAndLeave(IDC_AIR_DISTANCE, "12 m");
    EXPECT_EQ(text(IDC_AIR_DISTANCE_DELAY), "34.841 msec");
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "20");
    user.typeAndLeave(IDC_AIR_SAMPLES, "48000");
    EXPECT_EQ(text(IDC_AIR_DISTANCE_DELAY), "34.964 msec, 1678 samples");
    EXPECT_EQ(address(), "n=100&unit=feet&temperature=20&samples=48000&distance=12m");
    EXPECT_EQ(text(IDC_AIR_DISTANCE_UNIT), "m"); // the distance's own
    user.typeAndLeave(IDC_AIR_DISTANCE, "40");   // in it
    EXPECT_EQ(address(), "n=100&unit=feet&temperature=20&samples=48000&distance=40m");
    user.typeAndLeave(IDC_AIR_DISTANCE, "");
    EXPECT_EQ(text(IDC_AIR_DISTANCE_DELAY), "");
    EXPECT_EQ(text(IDC_AIR_DISTANCE_UNIT), "ft"); // none given: the unit shown
    user.click(IDC_DELAY);
    EXPECT_EQ(text(IDC_AIR_DISTANCE_UNIT), "m");
    EXPECT_TRUE(messages().empty());
}

// Two distances: each its delay, and the difference of the two, which
// lines the nearer up with the farther, as wavelength-table -d 30m -d 12m
// -t 20 -s 48000 gives them; the line that says the air says it too. A
// distance refused leaves no delay beside it until the box holds one.
TEST_F(PageControllerTest, TwoDistancesShowTheDifferenceOfTheirDelays) {
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "20");
    user.typeAndLeave(IDC_AIR_SAMPLES, "48000");
    user.typeAndLeave(IDC_AIR_DISTANCE, "30 m");
    EXPECT_EQ(text(IDC_AIR_SAID_DELAY), "30 m: 87.409 msec, 4196 samples");
    EXPECT_EQ(text(IDC_AIR_DISTANCE_DIFFERENCE), "");
    EXPECT_EQ(text(IDC_AIR_OTHER_DISTANCE_UNIT), "ft"); // none given: the unit shown
    user.typeAndLeave(IDC_AIR_OTHER_DISTANCE, "12 m");
    EXPECT_EQ(text(IDC_AIR_OTHER_DISTANCE_DELAY), "34.964 msec, 1678 samples");
    EXPECT_EQ(text(IDC_AIR_DISTANCE_DIFFERENCE), "52.445 msec, 2517 samples");
    EXPECT_EQ(text(IDC_AIR_SAID_DELAY), "30 m and 12 m differ by 52.445 msec, 2517 samples");
    EXPECT_EQ(address(), "n=100&unit=feet&temperature=20&samples=48000&distance=30m&distance=12m");
    user.typeAndLeave(IDC_AIR_DISTANCE, "1250 m");
    EXPECT_EQ(messages(), std::vector<std::string>{"Invalid Distance: Distance must be between 0 m "
                                                   "and 1000 m (up to 3280.84 ft)"});
    EXPECT_EQ(text(IDC_AIR_DISTANCE), "1250 m"); // kept to be mended, and no delay of 30 m
    EXPECT_EQ(text(IDC_AIR_DISTANCE_DELAY), "");
    EXPECT_EQ(text(IDC_AIR_DISTANCE_DIFFERENCE), "");
    user.typeAndLeave(IDC_AIR_DISTANCE, "30"); // in its unit, m: as it was
    EXPECT_EQ(text(IDC_AIR_DISTANCE_DELAY), "87.409 msec, 4196 samples");
    EXPECT_EQ(text(IDC_AIR_DISTANCE_DIFFERENCE), "52.445 msec, 2517 samples");
    user.typeAndLeave(IDC_AIR_DISTANCE, "");
    EXPECT_EQ(text(IDC_AIR_SAID_DELAY), "12 m: 34.964 msec, 1678 samples");
    EXPECT_EQ(address(), "n=100&unit=feet&temperature=20&samples=48000&distance=12m");
}

TEST_F(PageControllerTest, TheHumidAirEquationHoldsFromZeroToThirtyCelsius) {
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "35");
    user.typeAndLeave(IDC_AIR_HUMIDITY, "50");
    EXPECT_EQ(dialog.messages.at(0).kept, IDC_AIR_HUMIDITY);
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Invalid Humidity: " + std::string(kHumidityNeeds)});
    EXPECT_EQ(text(IDC_AIR_HUMIDITY), "50"); // kept to be mended
    EXPECT_EQ(address(), "n=100&unit=feet&temperature=35");
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "");
    user.typeAndLeave(IDC_AIR_HUMIDITY, "50");
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "35");
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Invalid Temperature: " + std::string(kHumidTemperature)});
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "20");
    user.typeAndLeave(IDC_AIR_PRESSURE, "90");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(address(), "n=100&unit=feet&temperature=20&humidity=50&pressure=90");
    EXPECT_EQ(text(IDC_AIR_SAID).rfind("speed of sound ", 0), 0u);
    EXPECT_NE(text(IDC_AIR_SAID).find(", air at 20 C, 50 % relative humidity, 90 kPa"),
              std::string::npos)
        << text(IDC_AIR_SAID);
}

// A speed is the speed itself: it clears the temperature, the humidity and
// the pressure, and each of them clears it. Clearing both gives the
// dialog's air back.
TEST_F(PageControllerTest, ASpeedAndATemperatureTakeEachOthersPlace) {
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "20");
    user.typeAndLeave(IDC_AIR_HUMIDITY, "50");
    user.typeAndLeave(IDC_AIR_SPEED, "343");
    EXPECT_EQ(address(), "n=100&unit=feet&speed=343m/s");
    EXPECT_EQ(text(IDC_AIR_TEMPERATURE), "");
    EXPECT_EQ(text(IDC_AIR_HUMIDITY), "");
    EXPECT_EQ(text(IDC_AIR_SAID), "speed of sound 343.00 m/s (1125.33 ft/s)");
    user.typeAndLeave(IDC_AIR_PRESSURE, "90"); // waits for a temperature, and clears the speed
    EXPECT_EQ(text(IDC_AIR_SPEED), "");
    EXPECT_EQ(address(), "n=100&unit=feet");
    EXPECT_EQ(
        text(IDC_AIR_SAID),
        "the dialog's speed of sound, 1130 ft/s, in single precision with 0.31 m to the foot");
}

// A scale toggle shows the box's value on its scale and leaves the air as
// it was: every text the same, but the line's temperature, which says its
// scale; and back.
TEST_F(PageControllerTest, AScaleConvertsTheValue) {
    const auto lengths = [&] {
        std::vector<std::string> shown;
        for (const RowControls& row : kRowControls) {
            for (int id : row.length) {
                shown.push_back(text(id));
            }
        }
        return shown;
    };
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "20.5");
    user.typeAndLeave(IDC_AIR_HUMIDITY, "50");
    const std::vector<std::string> before = lengths();
    const std::string said = text(IDC_AIR_SAID);
    user.click(IDC_AIR_FAHRENHEIT);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(text(IDC_AIR_TEMPERATURE), "68.9 F");
    EXPECT_EQ(address(), "n=100&unit=feet&temperature=68.9F&humidity=50");
    EXPECT_EQ(lengths(), before);
    EXPECT_NE(text(IDC_AIR_SAID).find("air at 68.9 F (20.5 C), 50 %"), std::string::npos)
        << text(IDC_AIR_SAID);
    EXPECT_FALSE(dialog.control(IDC_AIR_CELSIUS).checked);
    user.click(IDC_AIR_FAHRENHEIT); // pressed again: as it is
    EXPECT_EQ(text(IDC_AIR_TEMPERATURE), "68.9 F");
    user.click(IDC_AIR_CELSIUS);
    EXPECT_EQ(text(IDC_AIR_TEMPERATURE), "20.5 C");
    EXPECT_EQ(text(IDC_AIR_SAID), said);
    EXPECT_EQ(lengths(), before);
    // 70 F has no short Celsius: its shortest, and back to 70.
    user.click(IDC_AIR_FAHRENHEIT);
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "70");
    const std::vector<std::string> at70 = lengths();
    user.click(IDC_AIR_CELSIUS);
    EXPECT_EQ(text(IDC_AIR_TEMPERATURE), "21.11111111111111 C");
    EXPECT_EQ(lengths(), at70);
    user.click(IDC_AIR_FAHRENHEIT);
    EXPECT_EQ(text(IDC_AIR_TEMPERATURE), "70 F");
    // A speed: 342.9 m/s is 1125 ft/s.
    user.typeAndLeave(IDC_AIR_SPEED, "342.9");
    const std::vector<std::string> atSpeed = lengths();
    user.click(IDC_AIR_FEET_PER_SECOND);
    EXPECT_EQ(text(IDC_AIR_SPEED), "1125 ft/s");
    EXPECT_EQ(address(), "n=100&unit=feet&speed=1125ft/s");
    EXPECT_EQ(lengths(), atSpeed);
    EXPECT_TRUE(messages().empty());
}

// A bare number is on the scale its box shows: after 68 f the box says F,
// 28 is 28 F, and a message about the temperature says F first.
TEST_F(PageControllerTest, ABareNumberIsOnTheScaleTheBoxShows) {
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "68 f");
    EXPECT_EQ(text(IDC_AIR_TEMPERATURE), "68 F");
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "28");
    EXPECT_EQ(text(IDC_AIR_TEMPERATURE), "28 F");
    EXPECT_EQ(address(), "n=100&unit=feet&temperature=28F");
    user.typeAndLeave(IDC_AIR_HUMIDITY, "50");
    EXPECT_EQ(messages(), std::vector<std::string>{"Invalid Humidity: Relative humidity needs a "
                                                   "temperature between 32 F and 86 F (0 C and "
                                                   "30 C)"});
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "150");
    EXPECT_EQ(messages(), std::vector<std::string>{"Invalid Temperature: Temperature must be "
                                                   "between -58 F and 140 F (-50 C and 60 C)"});
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "20 C"); // its own scale, which the box then shows
    EXPECT_EQ(text(IDC_AIR_TEMPERATURE), "20 C");
    EXPECT_TRUE(dialog.control(IDC_AIR_CELSIUS).checked);
}

// In a room's air a row takes the frequency given, fractions too, as the
// command line does; the slider shows the whole N nearest.
TEST_F(PageControllerTest, InARoomsAirARowTakesTheFrequencyGiven) {
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "20");
    user.typeAndLeave(IDC_FREQ_1, "27.50");
    using Rows = std::vector<std::string>;
    EXPECT_EQ(rows(), (Rows{"27.5", "55", "82.5", "110", "137.5", "165", "192.5", "220"}));
    EXPECT_EQ(dialog.control(IDC_SLIDER).position, 28);
    EXPECT_EQ(address(), "n=27.5&unit=feet&temperature=20");
    user.typeAndLeave(IDC_FREQ_3, "4");
    EXPECT_EQ(rows(), (Rows{"1.333", "2.667", "4", "5.333", "6.667", "8", "9.333", "10.667"}));
    EXPECT_EQ(dialog.control(IDC_SLIDER).position, 1);
    // Left as shown, a box changes nothing: N stays a third of 4.
    user.typeAndLeave(IDC_FREQ_1, "1.333");
    EXPECT_EQ(address(), "n3=4&unit=feet&temperature=20");
    // The dialog's clamp, with its message, and a text that is no frequency.
    user.typeAndLeave(IDC_FREQ_1, "5000");
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Invalid Frequency: " + std::string(kFundamental)});
    EXPECT_EQ(rows()[7], "24000");
    user.typeAndLeave(IDC_FREQ_2, "440Hz");
    EXPECT_EQ(dialog.messages.at(0).kept, IDC_FREQ_2);
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Invalid Frequency: " + std::string(kNotAFrequency)});
    EXPECT_EQ(rows()[1], "440Hz"); // kept to be mended; the table as it was
    EXPECT_EQ(rows()[0], "3000");
    user.typeAndLeave(IDC_FREQ_2, "27,5"); // a decimal comma
    EXPECT_EQ(rows()[0], "13.75");
    user.typeAndLeave(IDC_FREQ_2, "12345678901234567890");
    EXPECT_EQ(messages().size(), 1u); // twenty characters: the box reads nineteen
}

TEST_F(PageControllerTest, TheSliderMovesToWholeValuesOfN) {
    user.typeAndLeave(IDC_AIR_SPEED, "343");
    user.typeAndLeave(IDC_FREQ_1, "27.5");
    user.scroll(kTbEndTrack);
    EXPECT_EQ(rows()[0], "27.5"); // the thumb put back, N kept
    user.scroll(kTbLineUp);
    EXPECT_EQ(rows()[0], "27");
    user.typeAndLeave(IDC_FREQ_1, "27.5");
    user.scroll(kTbLineDown);
    EXPECT_EQ(rows()[0], "28");
    user.dragTo(440);
    EXPECT_EQ(address(), "n=440&unit=feet&speed=343m/s");
    user.click(IDC_METERS);
    EXPECT_EQ(text(IDC_FULL_1), "0.780 mt");
}

// Into a room's air the dialog's table goes as its setting gives it, and
// back the dialog stores the frequency as it stores one typed.
TEST_F(PageControllerTest, TheDialogsTableGoesIntoTheAirAndBack) {
    user.typeAndLeave(IDC_FREQ_3, "450"); // the dialog's 150, 300, 450 ...
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "20");
    EXPECT_EQ(address(), "n=150&unit=feet&temperature=20");
    user.typeAndLeave(IDC_FREQ_1, "27.5");
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "");
    EXPECT_EQ(address(), "n=27&unit=feet");
    FakeDialog typed;
    DialogController exe;
    exe.onInit(typed.handle());
    FakeUser{typed, exe}.typeAndLeave(IDC_FREQ_1, "27.5");
    for (int id : kDialogControlIds.id) {
        ASSERT_EQ(dialog.control(id), typed.control(id)) << "control " << id;
    }
}

// Beside each length its delay in whole samples, as the command line's
// --samples prints them: the dialog's delays in its air, the periods in a
// room's.
TEST_F(PageControllerTest, EachDelayInSamples) {
    user.typeAndLeave(IDC_AIR_SAMPLES, "44100");
    EXPECT_TRUE(dialog.samplesShown);
    // 100 Hz: the half wave's dialog delay is 4.99999998 ms, 220.4999992 samples.
    EXPECT_EQ(dialog.samples[IDC_FULL_1], "441");
    EXPECT_EQ(dialog.samples[IDC_HALF_1], "220");
    EXPECT_EQ(dialog.samples[IDC_QUARTER_1], "110");
    user.typeAndLeave(IDC_AIR_SAMPLES, "48000");
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "20");
    user.typeAndLeave(IDC_FREQ_1, "27.5");
    EXPECT_EQ(dialog.samples[IDC_FULL_1], "1745");
    EXPECT_EQ(dialog.samples[IDC_QUARTER_8], "55");
    user.typeAndLeave(IDC_AIR_SAMPLES, "");
    EXPECT_FALSE(dialog.samplesShown);
}

// A room's boxes: each a length as --room takes one, bare in the unit
// beside it (the room's, where it has a length, else the one shown, meters
// with delays), or in its own unit; a value a box does not take brings a
// message and changes nothing, kept to be mended.
TEST_F(PageControllerTest, EachRoomBoxTakesALengthAsTheCommandLineDoes) {
    struct Typed {
        int box;
        const char* text;
    };
    struct Case {
        std::vector<Typed> typed;
        const char* message; // for the last, "" for none
        const char* room;    // the address's room and limit
        const char* unit;    // beside the boxes
    };
    const std::string range =
        "Length must be between 0.1 m and 1000 m: a number, in ft, or one with " + lengthSymbols() +
        " after it, such as 5.5 or 18 ft";
    const char* kLengthRange = range.c_str();
    constexpr char kLimit[] =
        "Modes up to must be a frequency between 1 Hz and 3000 Hz, such as 300";
    const Case cases[] = {
        {{{IDC_ROOM_LENGTH, "18"}}, "", "&room=18ft", "ft"},
        {{{IDC_ROOM_LENGTH, "5,5 m"}}, "", "&room=5.5m", "m"},
        {{{IDC_DELAY, ""}, {IDC_ROOM_LENGTH, "5.5"}}, "", "&room=5.5m", "m"},
        {{{IDC_ROOM_LENGTH, "5m"}, {IDC_ROOM_HEIGHT, "3"}}, "", "&room=5x3m", "m"},
        {{{IDC_ROOM_LENGTH, "5m"}, {IDC_ROOM_WIDTH, "4m"}, {IDC_ROOM_LENGTH, ""}},
         "",
         "&room=4m",
         "m"},
        {{{IDC_ROOM_LENGTH, "0.3"}}, kLengthRange, "", "ft"},
        {{{IDC_ROOM_LENGTH, "5 yd"}}, kLengthRange, "", "ft"},
        {{{IDC_ROOM_LENGTH, "-5"}}, kLengthRange, "", "ft"},
        // A length with its own unit's word is in it, a bare one in the room's.
        {{{IDC_ROOM_LENGTH, "5m"}, {IDC_ROOM_WIDTH, "14ft"}}, "", "&room=5mx14ft", "ft"},
        {{{IDC_ROOM_LENGTH, "6,2"}, {IDC_ROOM_WIDTH, "4,8"}, {IDC_ROOM_HEIGHT, "3,1 M"}},
         "",
         "&room=6.2ftx4.8ftx3.1m",
         "ft"},
        {{{IDC_ROOM_LENGTH, "5 metres"}, {IDC_ROOM_WIDTH, "4"}}, "", "&room=5x4m", "m"},
        {{{IDC_ROOM_LENGTH, "5m"}, {IDC_ROOM_UP_TO, "200"}}, "", "&room=5m&up-to=200", "m"},
        {{{IDC_ROOM_LENGTH, "5m"}, {IDC_ROOM_UP_TO, "300"}}, "", "&room=5m", "m"},
        {{{IDC_ROOM_LENGTH, "5m"}, {IDC_ROOM_UP_TO, "0.5"}}, kLimit, "&room=5m", "m"},
        {{{IDC_ROOM_LENGTH, "5m"}, {IDC_ROOM_UP_TO, "Hz"}}, kLimit, "&room=5m", "m"},
    };
    for (const Case& c : cases) {
        FakeDialog d;
        DialogController dc;
        PageController p{dc};
        p.onInit(d.handle(), Setting{});
        std::string name;
        for (const Typed& t : c.typed) {
            d.messages.clear();
            if (t.box == IDC_DELAY) {
                PageUser{d, p}.click(IDC_DELAY);
            } else {
                PageUser{d, p}.typeAndLeave(t.box, t.text);
            }
            name += std::string(t.text) + " in " + std::to_string(t.box) + "; ";
        }
        EXPECT_EQ(d.messages.empty() ? "" : d.messages[0].text, c.message) << name;
        EXPECT_EQ(d.messages.empty() ? 0 : d.messages[0].kept,
                  c.message[0] ? c.typed.back().box : 0)
            << name;
        char setting[kSettingTextSize];
        writeSetting(p.setting(), setting);
        const std::string address = setting;
        EXPECT_EQ(address.substr(std::min(address.find("&room"), address.size())), c.room) << name;
        EXPECT_EQ(d.control(IDC_ROOM_WIDTH_UNIT).text, c.unit) << name;
    }
}

// The modes as wavelength-table --room=5x4x3m --up-to=60 lists them, in the
// dialog's air (as -c 1130ft/s) and in a room's (-t 20), its bands' edges
// as its JSON writes them: the lines the page draws its list and picture
// from, and the line that says the room.
TEST_F(PageControllerTest, ARoomListsItsModesAsTheCommandLineDoes) {
    user.typeAndLeave(IDC_ROOM_LENGTH, "5m");
    user.typeAndLeave(IDC_ROOM_WIDTH, "4");
    user.typeAndLeave(IDC_ROOM_HEIGHT, "3");
    user.typeAndLeave(IDC_ROOM_UP_TO, "60");
    EXPECT_EQ(text(IDC_ROOM_SAID), "room 5 x 4 x 3 m: 4 modes up to 60 Hz");
    EXPECT_EQ(dialog.room, "U\t60\t0\n"
                           "M\t34.442\t1 0 0\taxial\n"
                           "M\t43.053\t0 1 0\taxial\n"
                           "M\t55.135\t1 1 0\ttangential\n"
                           "M\t57.404\t0 0 1\taxial\n"
                           "B\t31.5\t28.183829312644537\t35.48133892335755\t1\t0\n"
                           "B\t40\t35.48133892335755\t44.66835921509631\t1\t0\n"
                           "B\t50\t44.66835921509631\t56.234132519034915\t1\t0\n");
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "20");
    EXPECT_EQ(dialog.room.substr(0, dialog.room.find("\nB")), "U\t60\t0\n"
                                                              "M\t34.321\t1 0 0\taxial\n"
                                                              "M\t42.902\t0 1 0\taxial\n"
                                                              "M\t54.941\t1 1 0\ttangential\n"
                                                              "M\t57.202\t0 0 1\taxial");
    // A room of no length lists nothing.
    for (int box : {IDC_ROOM_LENGTH, IDC_ROOM_WIDTH, IDC_ROOM_HEIGHT}) {
        user.typeAndLeave(box, "");
    }
    EXPECT_EQ(dialog.room, "");
    EXPECT_EQ(text(IDC_ROOM_SAID), "");
    EXPECT_EQ(address(), "n=100&unit=feet&temperature=20");
}

// A hall of more modes than the page lists: its lowest, to the highest
// whole hertz that holds no more than kPageListedModes (1989 modes up to
// 140 Hz, 2032 up to 141), and the line says how many there are.
TEST_F(PageControllerTest, AHallListsItsLowestModes) {
    user.typeAndLeave(IDC_ROOM_LENGTH, "30m");
    user.typeAndLeave(IDC_ROOM_WIDTH, "20");
    user.typeAndLeave(IDC_ROOM_HEIGHT, "10");
    user.typeAndLeave(IDC_ROOM_UP_TO, "500");
    EXPECT_EQ(text(IDC_ROOM_SAID), "room 30 x 20 x 10 m: 80544 modes up to 500 Hz; listed here "
                                   "the 1989 up to 140 Hz, and by the command-line tool all");
    int modes = 0;
    for (char c : dialog.room) {
        modes += c == 'M';
    }
    EXPECT_EQ(modes, 1989);
    EXPECT_EQ(dialog.room.substr(0, 8), "U\t140\t0\n");
}

// A room with more modes than the page lists even up to 1 Hz (a slow speed
// of sound, a large room) lists none, and says so as the tool would;
// nothing is drawn.
TEST_F(PageControllerTest, ARoomThatCannotBeListedSaysSo) {
    user.typeAndLeave(IDC_AIR_SPEED, "1");
    user.typeAndLeave(IDC_ROOM_LENGTH, "1000m");
    user.typeAndLeave(IDC_ROOM_WIDTH, "1000");
    EXPECT_EQ(text(IDC_ROOM_SAID),
              "room 1000 x 1000 m: more than 1000000 modes up to 300 Hz; listed here none: more "
              "than 2000 from 1 Hz, nor by the command-line tool from 1 Hz");
    EXPECT_EQ(dialog.room, "");
    EXPECT_EQ(address(), "n=100&unit=feet&speed=1m/s&room=1000x1000m");
    user.typeAndLeave(IDC_AIR_SPEED, "130"); // the tool lists its lowest million
    user.typeAndLeave(IDC_ROOM_HEIGHT, "1000");
    EXPECT_EQ(text(IDC_ROOM_SAID).substr(0, text(IDC_ROOM_SAID).find(';')),
              "room 1000 x 1000 x 1000 m: more than 1000000 modes up to 300 Hz");
    EXPECT_NE(text(IDC_ROOM_SAID).find(", and by the command-line tool those up to "),
              std::string::npos)
        << text(IDC_ROOM_SAID);
}

// A room's box left as it was rewrites itself alone: a value refused in
// another stays there to be mended.
TEST_F(PageControllerTest, ABoxLeftAsItWasLeavesTheOthersAlone) {
    user.typeAndLeave(IDC_ROOM_LENGTH, "5m");
    user.typeAndLeave(IDC_ROOM_WIDTH, "4");
    user.typeAndLeave(IDC_ROOM_HEIGHT, "0,01");
    EXPECT_EQ(messages().size(), 1u);
    user.typeAndLeave(IDC_ROOM_WIDTH, "4");
    EXPECT_EQ(text(IDC_ROOM_HEIGHT), "0,01");
    EXPECT_EQ(address(), "n=100&unit=feet&room=5x4m");
}

// Copy table and Copy CSV carry what is shown: the table, the distances'
// delays and the room's modes, each as wavelength-table prints it
// (without an air the others at -c 1130ft/s, whose line comes once).
TEST_F(PageControllerTest, TheCopiesCarryTheDelaysAndTheModes) {
    user.typeAndLeave(IDC_AIR_DISTANCE, "12m");
    user.typeAndLeave(IDC_AIR_OTHER_DISTANCE, "5m");
    user.typeAndLeave(IDC_ROOM_LENGTH, "5m");
    user.typeAndLeave(IDC_ROOM_WIDTH, "4");
    user.typeAndLeave(IDC_ROOM_HEIGHT, "3");
    user.typeAndLeave(IDC_ROOM_UP_TO, "60");
    page.copyTable(false);
    const std::string& copied = dialog.copied;
    const std::string tables = "row    frequency";
    EXPECT_EQ(copied.rfind(tables, 0), 0u) << copied;
    EXPECT_EQ(copied.substr(copied.find("\n\nspeed")),
              "\n\nspeed of sound 344.42 m/s (1130.00 ft/s)\n\n"
              "  distance        delay\n"
              "      12 m  34.841 msec\n"
              "       5 m  14.517 msec\n"
              "difference  20.324 msec\n"
              "\n"
              "room 5 x 4 x 3 m: 4 modes up to 60 Hz\n\n"
              "frequency  order  kind\n"
              "   34.442  1 0 0  axial\n"
              "   43.053  0 1 0  axial\n"
              "   55.135  1 1 0  tangential\n"
              "   57.404  0 0 1  axial\n\n"
              "band  modes\n31.5      1\n40        1\n50        1\n");
    page.copyTable(true);
    EXPECT_EQ(copied.substr(copied.find("\r\n\r\ndistance")),
              "\r\n\r\ndistance,unit,meters,delay (ms)\r\n"
              "12,m,12,34.840777646157065\r\n"
              "5,m,5,14.516990685898778\r\n"
              "difference,,7,20.32378696025829\r\n"
              "\r\n"
              "frequency (Hz),p,q,r,kind,band (Hz)\r\n"
              "34.4424,1,0,0,axial,31.5\r\n"
              "43.053,0,1,0,axial,40\r\n"
              "55.13474155883929,1,1,0,tangential,50\r\n"
              "57.403999999999996,0,0,1,axial,\r\n");
}

// A mode activated goes into row N as if typed there: in the dialog's air
// the dialog stores a whole number, in a room's the mode's frequency.
TEST_F(PageControllerTest, AModeActivatedGoesIntoRowN) {
    user.typeAndLeave(IDC_ROOM_LENGTH, "5m");
    user.typeAndLeave(IDC_ROOM_WIDTH, "4");
    page.onCommand(IDC_ROOM_MODES, 2); // 55.135 Hz, 1 1 0
    EXPECT_EQ(rows()[0], "55");
    EXPECT_EQ(address(), "n=55&unit=feet&room=5x4m");
    user.typeAndLeave(IDC_AIR_TEMPERATURE, "20");
    page.onCommand(IDC_ROOM_MODES, 1); // 42.902 Hz, 0 1
    EXPECT_EQ(rows()[0], "42.902");
    EXPECT_EQ(text(IDC_FULL_1), "26.247 ft"); // as wavelength-table -t 20 42.902
    EXPECT_EQ(address(), "n=42.902&unit=feet&temperature=20&room=5x4m");
    page.onCommand(IDC_ROOM_MODES, 99999); // none such: nothing
    EXPECT_EQ(rows()[0], "42.902");
    EXPECT_TRUE(dialog.messages.empty());
}

// What the address holds brings back what was shown: a fresh page shown the
// setting of one that random events reached shows the same controls.
TEST(PageSetting, AFreshPageShowsWhatTheSettingWasTakenFrom) {
    const struct {
        int box;
        const char* values[4];
    } air[] = {
        {IDC_AIR_TEMPERATURE, {"", "20", "-12.5", "68F"}},
        {IDC_AIR_HUMIDITY, {"", "50", "0", "100"}},
        {IDC_AIR_PRESSURE, {"", "90", "101.325", "75"}},
        {IDC_AIR_SPEED, {"", "343", "1125ft/s", "10000"}},
        {IDC_AIR_SAMPLES, {"", "48000", "44100", "384000"}},
        {IDC_ROOM_LENGTH, {"", "5m", "18", "4,2"}},
        {IDC_ROOM_HEIGHT, {"", "2.7", "10ft", "300"}},
        {IDC_ROOM_UP_TO, {"", "200", "55.5", "3000"}},
    };
    std::mt19937 random(20261226);
    for (int trial = 0; trial < 200; ++trial) {
        FakeDialog dialog;
        DialogController controller;
        PageController page{controller};
        page.onInit(dialog.handle(), Setting{});
        PageUser user{dialog, page};
        for (int event = static_cast<int>(random() % 8); event > 0; --event) {
            const auto value = random();
            if (random() % 4 == 0) {
                const auto& part = air[value % std::size(air)];
                user.typeAndLeave(part.box, part.values[value / std::size(air) % 4]);
            } else {
                userEvent(user, random(), value, value % 3 == 0 ? ".25" : "");
            }
        }
        char text[kSettingTextSize];
        writeSetting(page.setting(), text);
        Setting read;
        ASSERT_TRUE(readSetting(text, static_cast<int>(std::strlen(text)), read)) << text;
        FakeDialog fresh;
        DialogController freshController;
        PageController opened{freshController};
        opened.onInit(fresh.handle(), read);
        // The dialog's controls, the line that says the air, the delays,
        // and the room's modes.
        for (int id : kDialogControlIds.id) {
            ASSERT_EQ(fresh.control(id), dialog.control(id)) << "control " << id << ", " << text;
        }
        ASSERT_EQ(fresh.control(IDC_AIR_SAID).text, dialog.control(IDC_AIR_SAID).text) << text;
        ASSERT_EQ(fresh.samplesShown, dialog.samplesShown) << text;
        ASSERT_EQ(fresh.control(IDC_ROOM_SAID).text, dialog.control(IDC_ROOM_SAID).text) << text;
        std::string listed = dialog.room; // as a setting opens it
        if (const auto head = listed.find('\n'); head != std::string::npos) {
            listed[head - 1] = '1';
        }
        ASSERT_EQ(fresh.room, listed) << text;
        if (dialog.samplesShown) {
            ASSERT_EQ(fresh.samples, dialog.samples) << text;
        }
    }
}

} // namespace
} // namespace wl
