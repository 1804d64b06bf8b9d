// The model of what the dialog shows after each event (expected_state.h).
#include "expected_state.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace model {

namespace {

using wl::kLengthColumns;
using wl::kRowControls;
using wl::kUnitCount;
using wl::kUnitToggles;

int groupIndex(const wl::DialogFacts& dialog, int id) {
    for (int i = 0; i < dialog.firstGroupSize; ++i) {
        if (dialog.firstGroup[i] == id) {
            return i;
        }
    }
    return -1;
}

void refresh(State& state) {
    state.table.resync();
    for (int k = 0; k < wl::kRowCount; ++k) {
        state.box[k] = std::to_string(state.table.row(k));
    }
}

// The controller reads at most kEntryMaxLength characters of a box.
wl::EntryResult submitted(const State& state, int row) {
    return wl::acceptText(state.box[row].substr(0, wl::kEntryMaxLength).c_str(), row + 1);
}

void store(State& state, int row, int value) {
    state.table.setRow(row, value);
    refresh(state);
}

} // namespace

bool operator==(const Shown& a, const Shown& b) {
    for (int k = 0; k < wl::kRowCount; ++k) {
        if (a.freq[k] != b.freq[k]) {
            return false;
        }
        for (int d = 0; d < kLengthColumns; ++d) {
            if (a.length[k][d] != b.length[k][d]) {
                return false;
            }
        }
    }
    for (int i = 0; i < kUnitCount; ++i) {
        if (a.pressed[i] != b.pressed[i]) {
            return false;
        }
    }
    return a.slider == b.slider && a.focus == b.focus;
}

std::string sideBySide(const Shown& expected, const Shown& seen) {
    std::string out;
    char line[160];
    const auto add = [&](const std::string& what, const std::string& e, const std::string& s) {
        std::snprintf(line, sizeof line, "  %s %-14s %-22s %s\n", e == s ? " " : "*", what.c_str(),
                      ("\"" + e + "\"").c_str(), ("\"" + s + "\"").c_str());
        out += line;
    };
    std::snprintf(line, sizeof line, "    %-14s %-22s %s\n", "control", "expected", "shown");
    out += line;
    for (int k = 0; k < wl::kRowCount; ++k) {
        add(std::to_string(kRowControls[k].frequency), expected.freq[k], seen.freq[k]);
        for (int d = 0; d < kLengthColumns; ++d) {
            add(std::to_string(kRowControls[k].length[d]), expected.length[k][d],
                seen.length[k][d]);
        }
    }
    add("slider", std::to_string(expected.slider), std::to_string(seen.slider));
    for (int i = 0; i < kUnitCount; ++i) {
        add(std::to_string(kUnitToggles[i].id) + " pressed", expected.pressed[i] ? "yes" : "no",
            seen.pressed[i] ? "yes" : "no");
    }
    add("focus", std::to_string(expected.focus), std::to_string(seen.focus));
    return out;
}

std::string oneLine(const Shown& shown) {
    std::string out;
    for (int k = 0; k < wl::kRowCount; ++k) {
        out += shown.freq[k] + (k + 1 < wl::kRowCount ? "," : "");
    }
    out += " | " + shown.length[0][0] + " | slider " + std::to_string(shown.slider) + " | pressed";
    for (int i = 0; i < kUnitCount; ++i) {
        if (shown.pressed[i]) {
            out += " " + std::to_string(kUnitToggles[i].id);
        }
    }
    return out + " | focus " + std::to_string(shown.focus);
}

std::string recordLine(const Shown& shown) {
    std::string out;
    for (int k = 0; k < wl::kRowCount; ++k) {
        out += shown.freq[k] + "|";
        for (int d = 0; d < kLengthColumns; ++d) {
            out += shown.length[k][d] + "|";
        }
    }
    out += std::to_string(shown.slider);
    for (int i = 0; i < kUnitCount; ++i) {
        if (shown.pressed[i]) {
            out += "|" + std::to_string(kUnitToggles[i].id);
        }
    }
    return out;
}

Shown State::shown() const {
    Shown s;
    for (int k = 0; k < wl::kRowCount; ++k) {
        s.freq[k] = box[k];
        const wl::RowLengths lengths = wl::formatRowLengths(table.row(k), kUnitToggles[unit].unit);
        for (int d = 0; d < kLengthColumns; ++d) {
            s.length[k][d] = lengths.column[d].text;
        }
    }
    s.slider = table.row(0);
    s.pressed[unit] = true;
    s.focus = focus;
    return s;
}

State start(const wl::DialogFacts& dialog) {
    State state;
    state.dialog = &dialog;
    state.table.initialise();
    refresh(state);
    state.unit = 0;
    state.focus = IDC_SLIDER;
    return state;
}

namespace {

// Where Tab (or Shift+Tab) moves the focus.
int tabNeighbour(const wl::DialogFacts& dialog, int id, bool backwards) {
    int i = groupIndex(dialog, id);
    if (i < 0) {
        return id; // a read-only box of a later row: the soaks never focus one
    }
    const int stops = dialog.tabStopCount;
    if (i >= stops) { // row N's read-only boxes sit after the last tab stop
        return backwards ? dialog.firstGroup[stops - 1] : dialog.firstGroup[0];
    }
    i = backwards ? (i + stops - 1) % stops : (i + 1) % stops;
    return dialog.firstGroup[i];
}

// Where an arrow key moves it from a toggle.
int arrowNeighbour(const wl::DialogFacts& dialog, int id, bool backwards) {
    const int i = groupIndex(dialog, id);
    if (i < 0) {
        return id;
    }
    const int size = dialog.firstGroupSize;
    return dialog.firstGroup[backwards ? (i + size - 1) % size : (i + 1) % size];
}

} // namespace

std::vector<Outcome> moveFocus(const State& from, int to) {
    const int row = wl::rowOfFrequencyBox(from.focus);
    Outcome plain{from, ""};
    plain.state.focus = to;
    if (row < 0 || to == from.focus) {
        return {plain};
    }
    const wl::EntryResult result = submitted(from, row);
    plain.message = result.message;
    store(plain.state, row, result.value);
    std::vector<Outcome> outcomes{plain};
    const int next = wl::rowOfFrequencyBox(to);
    if (!plain.message.empty() && next >= 0) {
        Outcome nested{from, plain.message};
        store(nested.state, next, submitted(from, next).value);
        store(nested.state, row, result.value);
        nested.state.focus = to;
        outcomes.push_back(nested);
    }
    return outcomes;
}

namespace {

// What leaving the focused box would show, without moving anything.
std::string pendingMessage(const State& state) {
    const int row = wl::rowOfFrequencyBox(state.focus);
    return row < 0 ? std::string() : std::string(submitted(state, row).message);
}

void setFundamental(State& state, int fundamental) {
    store(state, 0, fundamental);
}

// toggle: an index into kUnitToggles.
void selectUnit(State& state, int toggle) {
    state.unit = toggle;
    refresh(state);
}

// After the box is emptied.
void typeIntoFocused(State& state, const std::string& text) {
    const int row = wl::rowOfFrequencyBox(state.focus);
    if (row >= 0) {
        state.box[row] = text;
    }
}

const char* const kKeyNames[] = {"tab", "left",    "right",     "up",    "down",   "home",
                                 "end", "page-up", "page-down", "enter", "escape", "space"};

bool isToggle(int id) {
    return wl::toggleIndex(id) >= 0;
}

std::string randomEntry(std::mt19937& random) {
    static const char* const pieces[] = {
        "0", "1", "2", "3", "4", "5", "6",   "7",   "8",    "9",     ".",   "+",   "-",
        "e", "E", "d", "D", " ", "x", "abc", "440", "3000", "24000", "1e3", "2d2", "9999999999"};
    std::string text;
    const int count = static_cast<int>(random() % 8);
    for (int i = 0; i < count; ++i) {
        text += pieces[random() % (sizeof pieces / sizeof *pieces)];
    }
    return text;
}

Action keyAction(Key key, bool shift = false) {
    Action action;
    action.kind = Action::Kind::key;
    action.key = key;
    action.shift = shift;
    return action;
}

} // namespace

std::string toLine(const Action& action) {
    switch (action.kind) {
    case Action::Kind::key:
        return std::string("key ") + kKeyNames[static_cast<int>(action.key)] +
               (action.shift ? " shift" : "");
    case Action::Kind::click:
        return "click " + std::to_string(action.control);
    case Action::Kind::drag:
        return "drag " + std::to_string(action.dragX) + " " + std::to_string(action.dragPosition);
    case Action::Kind::dragTo:
        return "drag-to " + std::to_string(action.dragPosition);
    case Action::Kind::type:
        return "type " + std::to_string(action.control) + " " + action.text;
    }
    return "";
}

bool parse(const std::string& line, Action& action) {
    action = Action();
    const std::size_t space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (verb == "key") {
        action.kind = Action::Kind::key;
        const std::string name = rest.substr(0, rest.find(' '));
        const auto found = std::find_if(std::begin(kKeyNames), std::end(kKeyNames),
                                        [&](const char* n) { return name == n; });
        if (found == std::end(kKeyNames)) {
            return false;
        }
        action.key = static_cast<Key>(found - std::begin(kKeyNames));
        action.shift = rest.size() > name.size() && rest.substr(name.size()) == " shift";
        return true;
    }
    if (verb == "click") {
        action.kind = Action::Kind::click;
        return std::sscanf(rest.c_str(), "%d", &action.control) == 1;
    }
    if (verb == "drag") {
        action.kind = Action::Kind::drag;
        return std::sscanf(rest.c_str(), "%d %d", &action.dragX, &action.dragPosition) == 2;
    }
    if (verb == "drag-to") {
        action.kind = Action::Kind::dragTo;
        return std::sscanf(rest.c_str(), "%d", &action.dragPosition) == 1;
    }
    if (verb == "type") {
        action.kind = Action::Kind::type;
        const std::size_t gap = rest.find(' ');
        action.text = gap == std::string::npos ? "" : rest.substr(gap + 1);
        return std::sscanf(rest.c_str(), "%d", &action.control) == 1;
    }
    return false;
}

bool readActions(const std::string& path, std::vector<Action>& actions) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        Action action;
        if (!parse(line, action)) {
            return false;
        }
        actions.push_back(action);
    }
    return in.eof() && !actions.empty();
}

int sliderPositionAt(const SliderGeometry& slider, int x) {
    const double offset = slider.thumbWidth / 2; // whole pixels, as the trackbar has it
    const double width = slider.channelRight - slider.channelLeft - 2 * offset - 1;
    const double range = wl::kMaxFundamental - wl::kMinFundamental;
    const double position = std::min<double>(
        std::max<double>(range * (x - slider.channelLeft - offset) / width + wl::kMinFundamental,
                         wl::kMinFundamental),
        wl::kMaxFundamental);
    return static_cast<int>(std::floor(position + 0.5));
}

int sliderXFor(const SliderGeometry& slider, int position) {
    if (position <= wl::kMinFundamental) {
        return -20;
    }
    if (position >= wl::kMaxFundamental) {
        return slider.width + 20;
    }
    for (int x = 0; x < slider.width; ++x) {
        if (sliderPositionAt(slider, x) == position) {
            return x;
        }
    }
    return kNoPixel;
}

std::vector<int> commonPositions(const std::vector<SliderGeometry>& sliders) {
    std::vector<int> positions;
    for (int p = wl::kMinFundamental; p <= wl::kMaxFundamental; ++p) {
        if (std::all_of(sliders.begin(), sliders.end(),
                        [p](const SliderGeometry& s) { return sliderXFor(s, p) != kNoPixel; })) {
            positions.push_back(p);
        }
    }
    return positions;
}

std::vector<Action> nextEvent(const State& state, EventSource& source) {
    std::mt19937& random = *source.random;
    int kind = static_cast<int>(random() % 6);
    // A press on the slider or a toggle that opens the range message leaves
    // that control in the middle of its own mouse handling (the trackbar
    // keeps the mouse with no button down), and a press on the thumb whose
    // focus change moves N finds the thumb gone and pages instead: such a
    // press is made as a key event instead.
    if (kind == 3) {
        const Outcome left = moveFocus(state, IDC_SLIDER).front();
        if (!left.message.empty() || left.state.table.row(0) != state.table.row(0)) {
            kind = 0;
        }
    }
    Action action;
    switch (kind) {
    case 0:
    case 1: {
        // Typing is an event of its own, so Space is not pressed in a frequency box.
        const int choices =
            sizeof kKeyNames / sizeof *kKeyNames - (wl::rowOfFrequencyBox(state.focus) >= 0);
        const Key key = static_cast<Key>(random() % choices);
        const bool shift = key == Key::tab && random() % 3 == 0 && source.shiftTab;
        return {keyAction(key, shift)};
    }
    case 2: {
        const bool toggle = random() % 2 != 0 && pendingMessage(state).empty();
        const wl::DialogFacts& dialog = *state.dialog;
        const int index =
            static_cast<int>(random() % (toggle ? dialog.toggleCount : wl::kRowCount));
        action.kind = Action::Kind::click;
        action.control =
            toggle ? kUnitToggles[dialog.toggle[index]].id : kRowControls[index].frequency;
        return {action};
    }
    case 3:
        if (source.positions.empty()) {
            action.kind = Action::Kind::drag;
            action.dragX = -20 + static_cast<int>(random() % (source.sliderWidth + 40));
        } else {
            action.kind = Action::Kind::dragTo;
            action.dragPosition = source.positions[random() % source.positions.size()];
        }
        return {action};
    default: {
        const int k = static_cast<int>(random() % wl::kRowCount);
        Action click;
        click.kind = Action::Kind::click;
        click.control = kRowControls[k].frequency;
        action.kind = Action::Kind::type;
        action.control = kRowControls[k].frequency;
        action.text = randomEntry(random);
        std::vector<Action> actions{click, action};
        if (random() % 4 != 0) {
            actions.push_back(keyAction(Key::tab));
        }
        return actions;
    }
    }
}

std::vector<Outcome> outcomesOf(const State& state, const Action& action) {
    std::vector<Outcome> outcomes;
    switch (action.kind) {
    case Action::Kind::key: {
        const int focus = state.focus;
        const Key key = action.key;
        const bool arrow =
            key == Key::left || key == Key::right || key == Key::up || key == Key::down;
        if (key == Key::tab) {
            return moveFocus(state, tabNeighbour(*state.dialog, focus, action.shift));
        }
        if (isToggle(focus) &&
            arrow) { // buttons leave arrows to the dialog, which moves in the group
            return moveFocus(
                state, arrowNeighbour(*state.dialog, focus, key == Key::left || key == Key::up));
        }
        State next = state;
        const int n = state.table.row(0);
        if (isToggle(focus) && key == Key::space) {
            selectUnit(next, wl::toggleIndex(focus));
        } else if (focus == IDC_SLIDER && (key == Key::left || key == Key::up)) {
            setFundamental(next, std::max(n - 1, wl::kMinFundamental));
        } else if (focus == IDC_SLIDER && (key == Key::right || key == Key::down)) {
            setFundamental(next, std::min(n + 1, wl::kMaxFundamental));
        } else if (focus == IDC_SLIDER && key == Key::pageUp) {
            setFundamental(next, std::max(n - kSliderPage, wl::kMinFundamental));
        } else if (focus == IDC_SLIDER && key == Key::pageDown) {
            setFundamental(next, std::min(n + kSliderPage, wl::kMaxFundamental));
        } // Home and End put the thumb back at N; Enter, Esc and the rest change nothing
        return {Outcome{next, ""}};
    }
    case Action::Kind::click:
        outcomes = moveFocus(state, action.control);
        if (isToggle(action.control)) {
            for (Outcome& outcome : outcomes) {
                selectUnit(outcome.state, wl::toggleIndex(action.control));
            }
        }
        return outcomes;
    case Action::Kind::drag:
    case Action::Kind::dragTo:
        outcomes = moveFocus(state, IDC_SLIDER);
        for (Outcome& outcome : outcomes) {
            setFundamental(outcome.state, action.dragPosition);
        }
        return outcomes;
    case Action::Kind::type: {
        State next = state;
        typeIntoFocused(next, action.text);
        return {Outcome{next, ""}};
    }
    }
    return outcomes;
}

} // namespace model
