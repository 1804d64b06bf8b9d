// What the dialog must show after each user event, kept event by event the
// way the program keeps it: the table, the text of every frequency box
// (typed text included), the pressed toggle and the focused control. The
// end-to-end soaks apply each event here and then compare the window.
#pragma once

#include "harmonic_table.h"

#include <string>
#include <vector>

namespace model {

constexpr int kToggleCount = 5;
extern const int kFreqIds[wl::kRowCount];
extern const int kLengthIds[wl::kRowCount][3];
extern const int kToggleIds[kToggleCount];

// What a window shows of the state that matters.
struct Shown {
    std::string freq[wl::kRowCount];
    std::string length[wl::kRowCount][3];
    int slider = 0;
    bool pressed[kToggleCount] = {};
    int focus = 0; // control identifier, 0 for none
};
bool operator==(const Shown& a, const Shown& b);
// Every field, expected beside seen, the differing ones marked.
std::string sideBySide(const Shown& expected, const Shown& seen);
std::string oneLine(const Shown& shown);

struct State {
    wl::HarmonicTable table{};
    std::string box[wl::kRowCount]; // as the frequency boxes read
    int unit = 0;                   // index into kToggleIds
    int focus = 0;

    Shown shown() const;
};

// The window right after start: 100 Hz in feet, the focus on the slider.
State start();

int rowOfBox(int id);                       // the row of a frequency box, or -1
int tabNeighbour(int id, bool backwards);   // where Tab (or Shift+Tab) moves the focus
int arrowNeighbour(int id, bool backwards); // where an arrow key moves it from a toggle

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
// What leaving the focused box would show, without moving anything.
std::string pendingMessage(const State& state);

void setFundamental(State& state, int fundamental);          // the slider sets N
void selectUnit(State& state, int toggle);                   // index into kToggleIds
void typeIntoFocused(State& state, const std::string& text); // after emptying it

} // namespace model
