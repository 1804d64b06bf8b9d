// What the dialog must show after each user event, kept event by event the
// way the program keeps it: the table, the text of every frequency box
// (typed text included), the pressed toggle and the focused control. The
// end-to-end soaks apply each event here and then compare the window.
#pragma once

#include "dialog/frequency_entry.h"
#include "dialog/harmonic_table.h"
#include "dialog/length_text.h"
#include "template_facts.h"

#include <random>
#include <string>
#include <vector>

namespace model {

// What a window shows of the state that matters.
struct Shown {
    std::string freq[wl::kRowCount];
    std::string length[wl::kRowCount][wl::kLengthColumns];
    int slider = 0;
    bool pressed[wl::kUnitCount] = {}; // in the order of wl::kUnitToggles
    int focus = 0;                     // control identifier, 0 for none
};
bool operator==(const Shown& a, const Shown& b);
// Every field, expected beside seen, the differing ones marked.
std::string sideBySide(const Shown& expected, const Shown& seen);
std::string oneLine(const Shown& shown);
// What two platforms must show alike after each action of a replay: the 32
// texts, the slider and the pressed toggle, on one line.
std::string recordLine(const Shown& shown);

struct State {
    const wl::DialogFacts* dialog = &wl::kExeDialog; // the exe's or the page's
    wl::HarmonicTable table{};
    std::string box[wl::kRowCount]; // as the frequency boxes read
    int unit = 0;                   // index into wl::kUnitToggles
    int focus = 0;

    Shown shown() const;
};

// The window right after start: 100 Hz in feet, the focus on the slider; in
// the exe (whose toggles are the template's) or on the page (one for every
// unit).
State start(const wl::DialogFacts& dialog);

// One way an event can come out, and the range message it shows on the way.
struct Outcome {
    State state;
    std::string message; // empty when none
};

// The focus moves to `to`. Leaving a frequency box submits its text; when
// that shows the range message, the box receiving the focus may submit its
// own text while the message is up, before the first value is stored: both
// orders are returned, the plain one first.
std::vector<Outcome> moveFocus(const State& from, int to);

// --- user actions ------------------------------------------------------------

enum class Key { tab, left, right, up, down, home, end, pageUp, pageDown, enter, escape, space };

// What a person does, in terms every platform's driver can perform.
struct Action {
    enum class Kind { key, click, drag, dragTo, type };
    Kind kind = Kind::key;
    Key key = Key::tab;
    bool shift = false;   // Shift held with the key
    int control = 0;      // the control clicked, or the box typed into
    int dragX = 0;        // drag: where the pointer lets go, px from the slider's left edge
    int dragPosition = 0; // drag, dragTo: the slider's position there
    std::string text;     // type: the box is emptied with End and Backspace, then this is typed
};

// One line per action, read back by parse: "key tab shift", "click 1017",
// "drag X POSITION", "drag-to POSITION", "type 1009 TEXT".
std::string toLine(const Action& action);
bool parse(const std::string& line, Action& action);
bool readActions(const std::string& path, std::vector<Action>& actions);

// The trackbar's page: a fifth of the range.
constexpr int kSliderPage = (wl::kMaxFundamental - wl::kMinFundamental) / 5;

// A horizontal trackbar's geometry in pixels from its left edge, and the
// position it gives a pointer at x: the channel, less half a thumb at each
// end, spans the range, rounded to the nearest position.
struct SliderGeometry {
    int width, channelLeft, channelRight, thumbWidth;
};
int sliderPositionAt(const SliderGeometry& slider, int x);
// Where to let go of the thumb for that position: past the ends for the
// first and the last, else the first pixel that gives it, or kNoPixel.
constexpr int kNoPixel = -1000;
int sliderXFor(const SliderGeometry& slider, int position);
// The positions a drag can reach on every one of these sliders.
std::vector<int> commonPositions(const std::vector<SliderGeometry>& sliders);

// One user event, as the soaks make them: a key, a click, a drag, or a click
// into a box, the typing and then, mostly, Tab. Drags go to a pixel of a
// slider this wide or, when `positions` is not empty, to one of those.
struct EventSource {
    std::mt19937* random;
    int sliderWidth;
    std::vector<int> positions;
    bool shiftTab = true; // false: Shift+Tab is pressed as Tab
};
std::vector<Action> nextEvent(const State& state, EventSource& source);

// Every way the action may come out; a drag's dragPosition must be set.
std::vector<Outcome> outcomesOf(const State& state, const Action& action);

} // namespace model
