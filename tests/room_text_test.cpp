// A room's listing in every format.
#include "text/format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wl {
namespace {

// A listing of the room given, up to upTo, at a speed given (or, with 0,
// the dialog's air), in every part of a format.
struct Listed {
    // The constructor fills this once, and in() only reads it, so one Listed can be written out in
    // several formats.
    RoomListing listing;
    // Kept as members beside the listing so that they last as long as it does, since appendRoom is
    // later given the listing alone. A default member initialiser can't be written with bare
    // parentheses, hence the full type before the size.
    std::vector<RoomMode> modes = std::vector<RoomMode>(100000);
    // listRoom is told how many modes fit but not how many bands, so this size can't be cut down
    // here alone.
    ModeBand bands[kMaxModeBands];

    // Both rooms below name their own unit, so the feet passed here don't apply: "1.715m" is
    // expected back in meters. The checks are EXPECT because ASSERT can't be used in a
    // constructor, so a failed one is recorded and construction goes on.
    Listed(const char* room, double upTo, double speed) {
        EXPECT_EQ(readRoom(room, DisplayUnit::feet, listing.given).reading, DistanceReading::taken);
        listing.upTo = upTo;
        if (speed > 0) {
            AirAsked asked;
            asked.speed = true;
            asked.metersPerSecond = speed;
            settleAir(asked, listing.air);
        }
        // Comes last, because the room, the limit and the speed together decide which modes are
        // listed.
        EXPECT_TRUE(listRoom(listing, modes.data(), static_cast<long>(modes.size()), bands));
    }

    // The whole listing, each full buffer handed on as the tool's are.
    std::string in(TextFormat format) const {
        std::string all;
        TextBuffer out;
        out.to = &all;
        // The lambda captures nothing and finds its string through the buffer's own pointer, which
        // is why that is set first.
        out.flush = [](TextBuffer& full) {
            static_cast<std::string*>(full.to)->append(full.text,
                                                       static_cast<std::size_t>(full.length));
            // Without this the text just appended would still count as buffered and be appended
            // again at the next flush.
            full.length = 0;
        };
        appendRoom(out, listing, *formatOf(format).room);
        // Hands on the tail that never filled the buffer, which would otherwise be missing from
        // the result.
        out.flush(out);
        return all;
    }
};

// The third mode, at 300 Hz, is over the limit of 250. The bands end at 200 because the next one
// would reach to about 282 Hz, past the limit too. The 160 Hz band is not marked, as its 0 modes
// equal the 0 of the band below.
TEST(RoomText, APairOfWallsInEveryFormat) {
    // Walls 1.715 m apart at 343 m/s: 100 and 200 Hz; the 125 Hz band holds
    // fewer modes than the 100 Hz one.
    const Listed walls("1.715m", 250, 343);
    // Text and markdown round to three decimals, while CSV and JSON show every digit of the
    // double, 99.99999999999999, so even a change in how the frequency is rounded fails those
    // cases.
    const struct {
        TextFormat format;
        const char* text;
    } cases[] = {
        {TextFormat::text, "speed of sound 343.00 m/s (1125.33 ft/s)\n\n"
                           "room 1.715 m: 2 modes up to 250 Hz\n\n"
                           "frequency  order  kind\n"
                           "  100.000  1      axial\n"
                           "  200.000  2      axial\n"
                           "\n"
                           "band  modes\n"
                           "100       1\n"
                           "125       0  fewer than below\n"
                           "160       0\n"
                           "200       1\n"},
        {TextFormat::markdown, "speed of sound 343.00 m/s (1125.33 ft/s)\n\n"
                               "room 1.715 m: 2 modes up to 250 Hz\n\n"
                               "| frequency | order | kind |\n| ---: | ---: | --- |\n"
                               "| 100.000 | 1 | axial |\n"
                               "| 200.000 | 2 | axial |\n"
                               "\n| band | modes | fewer than below |\n| --- | ---: | --- |\n"
                               "| 100 | 1 | |\n| 125 | 0 | yes |\n| 160 | 0 | |\n| 200 | 1 | |\n"},
        {TextFormat::csv, "frequency (Hz),p,kind,band (Hz)\r\n"
                          "99.99999999999999,1,axial,100\r\n"
                          "199.99999999999997,2,axial,200\r\n"},
        {TextFormat::json,
         "{\n  \"speed_of_sound\": {\"m_per_s\": 343, \"ft_per_s\": 1125.3280839895012}, "
         "\"room\": {\"given\": \"1.715m\", \"dimensions\": [1.715], \"unit\": \"meters\", "
         "\"symbol\": \"m\", \"symbols\": [\"m\"], \"meters\": [1.715]}, \"up_to\": 250, "
         "\"modes\": [\n"
         "    {\"frequency\": 99.99999999999999, \"order\": [1], \"kind\": \"axial\"},\n"
         "    {\"frequency\": 199.99999999999997, \"order\": [2], \"kind\": \"axial\"}\n"
         "  ], \"bands\": [\n"
         "    {\"name\": \"100\", \"centre\": 100, \"low\": 89.12509381337456, \"high\": "
         "112.20184543019633, \"modes\": 1, \"fewer_than_below\": false},\n"
         "    {\"name\": \"125\", \"centre\": 125.89254117941672, \"low\": 112.20184543019633, "
         "\"high\": 141.25375446227542, \"modes\": 0, \"fewer_than_below\": true},\n"
         "    {\"name\": \"160\", \"centre\": 158.48931924611134, \"low\": 141.25375446227542, "
         "\"high\": 177.82794100389228, \"modes\": 0, \"fewer_than_below\": false},\n"
         "    {\"name\": \"200\", \"centre\": 199.52623149688796, \"low\": 177.82794100389228, "
         "\"high\": 223.87211385683395, \"modes\": 1, \"fewer_than_below\": false}\n"
         "  ]\n}\n"},
        {TextFormat::jsonLines,
         "{\"speed_of_sound\": {\"m_per_s\": 343, \"ft_per_s\": 1125.3280839895012}, "
         "\"room\": {\"given\": \"1.715m\", \"dimensions\": [1.715], \"unit\": \"meters\", "
         "\"symbol\": \"m\", \"symbols\": [\"m\"], \"meters\": [1.715]}, \"up_to\": 250, "
         "\"modes\": ["
         "{\"frequency\": 99.99999999999999, \"order\": [1], \"kind\": \"axial\"}, "
         "{\"frequency\": 199.99999999999997, \"order\": [2], \"kind\": \"axial\"}], \"bands\": ["
         "{\"name\": \"100\", \"centre\": 100, \"low\": 89.12509381337456, \"high\": "
         "112.20184543019633, \"modes\": 1, \"fewer_than_below\": false}, "
         "{\"name\": \"125\", \"centre\": 125.89254117941672, \"low\": 112.20184543019633, "
         "\"high\": 141.25375446227542, \"modes\": 0, \"fewer_than_below\": true}, "
         "{\"name\": \"160\", \"centre\": 158.48931924611134, \"low\": 141.25375446227542, "
         "\"high\": 177.82794100389228, \"modes\": 0, \"fewer_than_below\": false}, "
         "{\"name\": \"200\", \"centre\": 199.52623149688796, \"low\": 177.82794100389228, "
         "\"high\": 223.87211385683395, \"modes\": 1, \"fewer_than_below\": false}]}\n"},
    };
    for (const auto& c : cases) {
        // One side is a std::string, so this compares characters, not pointers. The format is cast
        // to a number to tell which case failed.
        EXPECT_EQ(walls.in(c.format), c.text) << static_cast<int>(c.format);
    }
}

// The single "m" at the end holds for all three dimensions. The first mode is 344.424 / (2 * 30) =
// 5.740 Hz.
TEST(RoomText, AlignsIndicesOfSeveralDigitsAndTheDialogsAir) {
    // Without an air, at the dialog's 1130 ft/s as a speed given.
    const std::string text = Listed("30x20x10m", 60, 0).in(TextFormat::text);
    // Cuts the text just before the second mode, 344.424 / (2 * 20) = 8.611 Hz. If that were not
    // found, the whole text would be compared and the check would fail.
    EXPECT_EQ(text.substr(0, text.find("    8.611")),
              "speed of sound 344.42 m/s (1130.00 ft/s)\n\n"
              "room 30 x 20 x 10 m: 193 modes up to 60 Hz\n\n"
              "frequency  order     kind\n"
              "    5.740   1  0  0  axial\n");
    // The tenth mode along 30 m has a two-digit index, which widens every index column to two
    // places; the leading newline pins the padding from the start of the line.
    EXPECT_NE(text.find("\n   57.404  10  0  0  axial\n"), std::string::npos);
    // 344.424 / (2 * 10) and 2 * 344.424 / (2 * 20) are both 17.221 Hz. Searching for the two
    // lines as one string also checks that nothing stands between them.
    EXPECT_NE(text.find("\n   17.221   0  0  1  axial\n   17.221   0  2  0  axial\n"),
              std::string::npos)
        << "equal frequencies in the order of their indices";
}

} // namespace
} // namespace wl
