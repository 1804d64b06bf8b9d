#include "expected_state.h"

#include "frequency_entry.h"
#include "length_text.h"
#include "resource.h"

#include <cstdio>

namespace model {

const int kFreqIds[wl::kRowCount] = {IDC_FREQ_1, IDC_FREQ_2, IDC_FREQ_3, IDC_FREQ_4,
                                     IDC_FREQ_5, IDC_FREQ_6, IDC_FREQ_7, IDC_FREQ_8};
const int kLengthIds[wl::kRowCount][3] = {
    {IDC_FULL_1, IDC_HALF_1, IDC_QUARTER_1}, {IDC_FULL_2, IDC_HALF_2, IDC_QUARTER_2},
    {IDC_FULL_3, IDC_HALF_3, IDC_QUARTER_3}, {IDC_FULL_4, IDC_HALF_4, IDC_QUARTER_4},
    {IDC_FULL_5, IDC_HALF_5, IDC_QUARTER_5}, {IDC_FULL_6, IDC_HALF_6, IDC_QUARTER_6},
    {IDC_FULL_7, IDC_HALF_7, IDC_QUARTER_7}, {IDC_FULL_8, IDC_HALF_8, IDC_QUARTER_8},
};
const int kToggleIds[kToggleCount] = {IDC_FEET, IDC_INCHES, IDC_METERS, IDC_CENTIMETERS, IDC_DELAY};

namespace {

const wl::DisplayUnit kUnits[kToggleCount] = {wl::DisplayUnit::feet, wl::DisplayUnit::inches,
                                              wl::DisplayUnit::meters, wl::DisplayUnit::centimeters,
                                              wl::DisplayUnit::delay};
const int kDivisors[3] = {1, 2, 4};

// The controls that can hold the focus, in template order, up to the first
// control that starts a new group (the column headings): the slider, the
// frequency boxes, the toggles and row N's three read-only boxes. The
// read-only boxes of the other rows come later and are no tab stops either.
const int kFirstGroup[] = {IDC_SLIDER, IDC_FREQ_1,   IDC_FREQ_2,      IDC_FREQ_3, IDC_FREQ_4,
                           IDC_FREQ_5, IDC_FREQ_6,   IDC_FREQ_7,      IDC_FREQ_8, IDC_FEET,
                           IDC_INCHES, IDC_METERS,   IDC_CENTIMETERS, IDC_DELAY,  IDC_FULL_1,
                           IDC_HALF_1, IDC_QUARTER_1};
constexpr int kFirstGroupSize = sizeof kFirstGroup / sizeof *kFirstGroup;
constexpr int kTabStops = 14; // the first fourteen of kFirstGroup

int groupIndex(int id) {
    for (int i = 0; i < kFirstGroupSize; ++i) {
        if (kFirstGroup[i] == id) {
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

// The controller reads at most 19 characters of a box.
wl::EntryResult submitted(const State& state, int row) {
    return wl::acceptText(state.box[row].substr(0, 19).c_str(), row + 1);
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
        for (int d = 0; d < 3; ++d) {
            if (a.length[k][d] != b.length[k][d]) {
                return false;
            }
        }
    }
    for (int i = 0; i < kToggleCount; ++i) {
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
        add(std::to_string(kFreqIds[k]), expected.freq[k], seen.freq[k]);
        for (int d = 0; d < 3; ++d) {
            add(std::to_string(kLengthIds[k][d]), expected.length[k][d], seen.length[k][d]);
        }
    }
    add("slider", std::to_string(expected.slider), std::to_string(seen.slider));
    for (int i = 0; i < kToggleCount; ++i) {
        add(std::to_string(kToggleIds[i]) + " pressed", expected.pressed[i] ? "yes" : "no",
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
    for (int i = 0; i < kToggleCount; ++i) {
        if (shown.pressed[i]) {
            out += " " + std::to_string(kToggleIds[i]);
        }
    }
    return out + " | focus " + std::to_string(shown.focus);
}

Shown State::shown() const {
    Shown s;
    for (int k = 0; k < wl::kRowCount; ++k) {
        s.freq[k] = box[k];
        for (int d = 0; d < 3; ++d) {
            s.length[k][d] = wl::formatLength(table.row(k), kDivisors[d], kUnits[unit]).text;
        }
    }
    s.slider = table.row(0);
    s.pressed[unit] = true;
    s.focus = focus;
    return s;
}

State start() {
    State state;
    state.table.initialise();
    refresh(state);
    state.unit = 0;
    state.focus = IDC_SLIDER;
    return state;
}

int rowOfBox(int id) {
    for (int k = 0; k < wl::kRowCount; ++k) {
        if (kFreqIds[k] == id) {
            return k;
        }
    }
    return -1;
}

int tabNeighbour(int id, bool backwards) {
    int i = groupIndex(id);
    if (i < 0) {
        return id; // a read-only box of a later row: the soaks never focus one
    }
    if (i >= kTabStops) { // row N's read-only boxes sit after the last tab stop
        return backwards ? kFirstGroup[kTabStops - 1] : kFirstGroup[0];
    }
    i = backwards ? (i + kTabStops - 1) % kTabStops : (i + 1) % kTabStops;
    return kFirstGroup[i];
}

int arrowNeighbour(int id, bool backwards) {
    const int i = groupIndex(id);
    if (i < 0) {
        return id;
    }
    return kFirstGroup[backwards ? (i + kFirstGroupSize - 1) % kFirstGroupSize
                                 : (i + 1) % kFirstGroupSize];
}

std::vector<Outcome> moveFocus(const State& from, int to) {
    const int row = rowOfBox(from.focus);
    Outcome plain{from, ""};
    plain.state.focus = to;
    if (row < 0 || to == from.focus) {
        return {plain};
    }
    const wl::EntryResult result = submitted(from, row);
    plain.message = result.message;
    store(plain.state, row, result.value);
    std::vector<Outcome> outcomes{plain};
    const int next = rowOfBox(to);
    if (!plain.message.empty() && next >= 0) {
        Outcome nested{from, plain.message};
        store(nested.state, next, submitted(from, next).value);
        store(nested.state, row, result.value);
        nested.state.focus = to;
        outcomes.push_back(nested);
    }
    return outcomes;
}

std::string pendingMessage(const State& state) {
    const int row = rowOfBox(state.focus);
    return row < 0 ? std::string() : std::string(submitted(state, row).message);
}

void setFundamental(State& state, int fundamental) {
    store(state, 0, fundamental);
}

void selectUnit(State& state, int toggle) {
    state.unit = toggle;
    refresh(state);
}

void typeIntoFocused(State& state, const std::string& text) {
    const int row = rowOfBox(state.focus);
    if (row >= 0) {
        state.box[row] = text;
    }
}

} // namespace model
