// End-to-end tests of wavelength.exe under Wine: each journey starts the
// exe afresh and uses it through real keyboard and mouse input.
//
//   e2e smoke EXE [NO_RESOURCES_EXE]    start state, arguments, close, start-up error
//   e2e journeys EXE                    one journey per behaviour, and the layout
//   e2e soak EXE [SEED [EVENTS]]        random user events with invariants after each
//   e2e replay EXE ACTIONS RECORD       a list of actions; what the window shows after each
//   e2e geometry EXE                    the slider's width, channel and thumb in pixels
//   e2e screenshot EXE OUT.bmp          440 Hz in meters, captured with the caption
#include "app_driver.h"

#include "expected_state.h"
#include "frequency_entry.h"
#include "harmonic_table.h"
#include "length_text.h"
#include "resource.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace e2e;

namespace {

using model::kDivisors;
using model::kFreqIds;
using model::kLengthIds;
using model::kToggleIds;
using model::kToggleUnits;
const char kRangeCaption[] = "Invalid Frequency";

std::string g_exe;

std::string rowName(int k) {
    return k == 0 ? "N" : "N * " + std::to_string(k + 1);
}

std::vector<int> rowsFrom(int fundamental) {
    std::vector<int> rows;
    for (int k = 0; k < wl::kRowCount; ++k) {
        rows.push_back(fundamental * (k + 1));
    }
    return rows;
}

bool windowShows(const App& app, const std::vector<int>& rows, wl::DisplayUnit unit) {
    if (app.sliderPosition() != rows[0]) {
        return false;
    }
    for (int i = 0; i < 5; ++i) {
        if (app.checked(kToggleIds[i]) != (kToggleUnits[i] == unit)) {
            return false;
        }
    }
    for (int k = 0; k < wl::kRowCount; ++k) {
        if (app.text(kFreqIds[k]) != std::to_string(rows[k])) {
            return false;
        }
        for (int d = 0; d < 3; ++d) {
            if (app.text(kLengthIds[k][d]) != wl::formatLength(rows[k], kDivisors[d], unit).text) {
                return false;
            }
        }
    }
    return true;
}

// The whole window as the core says it must read for these rows and unit:
// waits for it within a bound, then reports every field that differs.
void expectWindow(const App& app, const std::vector<int>& rows, wl::DisplayUnit unit,
                  const std::string& when) {
    if (waitUntil([&] { return windowShows(app, rows, unit); })) {
        return;
    }
    for (int k = 0; k < wl::kRowCount; ++k) {
        checkText(when + ": row " + rowName(k), std::to_string(rows[k]), app.text(kFreqIds[k]));
        for (int d = 0; d < 3; ++d) {
            checkText(when + ": row " + rowName(k) + " / " + std::to_string(kDivisors[d]),
                      wl::formatLength(rows[k], kDivisors[d], unit).text,
                      app.text(kLengthIds[k][d]));
        }
    }
    checkInt(when + ": slider", rows[0], app.sliderPosition());
    for (int i = 0; i < 5; ++i) {
        checkInt(when + ": toggle " + std::to_string(kToggleIds[i]) + " pressed",
                 kToggleUnits[i] == unit, app.checked(kToggleIds[i]));
    }
}

// Starts the exe and brings its window to the front.
bool begin(App& app, const char* journey) {
    std::printf("-- %s\n", journey);
    std::fflush(stdout);
    if (!app.start(g_exe)) {
        return false;
    }
    bringToFront(app.dialog());
    return true;
}

void key(const App& app, WORD vk, bool shift = false) {
    pressKey(vk, false, shift);
    app.settle();
}

void closeAndExpectZero(App& app, const std::string& how) {
    DWORD code = 99;
    if (!app.waitForExit(10000, code)) {
        fail(how, "the process to end", "it still running");
        app.kill();
        return;
    }
    checkInt(how + ": exit code", 0, static_cast<long>(code));
}

// Clicks OK on the range message, which must be up with this text.
void answerRangeMessage(App& app, const std::string& expectedText, const std::string& when) {
    MessageBoxSeen box;
    if (!waitUntil([&] { return (box = app.messageBox(kRangeCaption)).window != nullptr; })) {
        fail(when, "a message box captioned " + quote(kRangeCaption), "none");
        return;
    }
    checkText(when + ": message", expectedText, box.text);
    checkText(when + ": caption", kRangeCaption, box.caption);
    clickControl(GetDlgItem(box.window, IDOK));
    if (!waitUntil([&] { return !IsWindow(box.window); })) {
        fail(when, "the message box gone after OK", "it still up");
    }
    app.settle();
}

POINT thumbCentre(const App& app) {
    RECT thumb = remoteRect(app, app.item(IDC_SLIDER), TBM_GETTHUMBRECT);
    MapWindowPoints(app.item(IDC_SLIDER), nullptr, reinterpret_cast<POINT*>(&thumb), 2);
    return POINT{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
}

void dragThumbTo(const App& app, bool rightEnd) {
    RECT slider{};
    GetWindowRect(app.item(IDC_SLIDER), &slider);
    const POINT from = thumbCentre(app);
    drag(from, POINT{rightEnd ? slider.right + 40 : slider.left - 40, from.y}, app.item(IDC_SLIDER),
         rightEnd ? wl::kMaxFundamental : wl::kMinFundamental);
    app.settle();
}

// --- smoke -----------------------------------------------------------------

void smoke(const std::string& noResourcesExe) {
    for (const char* arguments : {"", "--help 440 /x \"two words\""}) {
        App app;
        std::printf("-- start with arguments %s\n", quote(arguments).c_str());
        if (!app.start(g_exe, arguments)) {
            continue;
        }
        expectWindow(app, rowsFrom(100), wl::DisplayUnit::feet, "start");
        PostMessageA(app.dialog(), WM_CLOSE, 0, 0);
        closeAndExpectZero(app, "WM_CLOSE");
    }

    if (noResourcesExe.empty()) {
        return;
    }
    std::printf("-- the dialog cannot be created\n");
    PROCESS_INFORMATION process{};
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    std::string commandLine = quote(noResourcesExe);
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        fail("start " + noResourcesExe, "a process", "error " + std::to_string(GetLastError()));
        return;
    }
    HWND box = nullptr;
    waitUntil([&] { return (box = findProcessWindow(process.dwProcessId, "ERROR")) != nullptr; },
              20000);
    if (box == nullptr) {
        fail("start-up error", "a box captioned \"ERROR\"", "none");
        TerminateProcess(process.hProcess, 1);
    } else {
        char text[64] = "";
        GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
        checkText("start-up error: text", "ERROR", text);
        bringToFront(box);
        clickControl(GetDlgItem(box, IDOK));
    }
    DWORD code = 99;
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
        fail("start-up error", "the process to end after OK", "it still running");
        TerminateProcess(process.hProcess, 1);
    }
    GetExitCodeProcess(process.hProcess, &code);
    checkInt("start-up error: exit code", 0, static_cast<long>(code));
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
}

// --- journeys --------------------------------------------------------------

void journeyStartState() {
    App app;
    if (!begin(app, "start state")) {
        return;
    }
    expectWindow(app, rowsFrom(100), wl::DisplayUnit::feet, "start");
    checkText("start: N full wave", "11.300 ft", app.text(IDC_FULL_1));
    checkText("start: N * 2 quarter wave", "1.413 ft", app.text(IDC_QUARTER_2));
    checkInt("start: focus on the slider", IDC_SLIDER, app.focusedId());
}

void journeySliderDragAndBounds() {
    App app;
    if (!begin(app, "slider: drag to both ends, arrows at the bounds")) {
        return;
    }
    struct Step {
        WORD key; // 0: drag the thumb past the end that `toRight` names
        bool toRight;
        int fundamental;
        const char* what;
    };
    const Step steps[] = {
        {0, true, 3000, "dragged to the right end"},
        {VK_RIGHT, false, 3000, "Right at 3000"},
        {VK_DOWN, false, 3000, "Down at 3000"},
        {VK_LEFT, false, 2999, "Left from 3000"},
        {0, false, 1, "dragged to the left end"},
        {VK_LEFT, false, 1, "Left at 1"},
        {VK_UP, false, 1, "Up at 1"},
        {VK_RIGHT, false, 2, "Right from 1"},
    };
    for (const Step& step : steps) {
        if (step.key == 0) {
            dragThumbTo(app, step.toRight);
        } else {
            key(app, step.key);
        }
        expectWindow(app, rowsFrom(step.fundamental), wl::DisplayUnit::feet, step.what);
        if (step.fundamental == 3000 && step.key == 0) {
            checkText("dragged to the right end: N * 8 full wave", "0.047 ft",
                      app.text(IDC_FULL_8));
        }
    }
}

void journeyHomeEndAndPages() {
    App app;
    if (!begin(app, "slider: Home, End, Page Down, Page Up")) {
        return;
    }
    key(app, VK_HOME);
    expectWindow(app, rowsFrom(100), wl::DisplayUnit::feet, "Home");
    key(app, VK_END);
    expectWindow(app, rowsFrom(100), wl::DisplayUnit::feet, "End");
    key(app, VK_NEXT);
    const int down = app.sliderPosition();
    if (down <= 100) {
        fail("Page Down", "the thumb past 100", std::to_string(down));
    }
    expectWindow(app, rowsFrom(down), wl::DisplayUnit::feet, "Page Down");
    key(app, VK_PRIOR);
    key(app, VK_PRIOR);
    const int up = app.sliderPosition();
    if (up >= down) {
        fail("Page Up twice", "the thumb below " + std::to_string(down), std::to_string(up));
    }
    expectWindow(app, rowsFrom(up), wl::DisplayUnit::feet, "Page Up twice");
}

void journeyUnitToggles() {
    App app;
    if (!begin(app, "unit toggles")) {
        return;
    }
    for (int i : {1, 2, 3, 4, 0, 0}) { // the last click hits the pressed toggle again
        clickControl(app.item(kToggleIds[i]));
        app.settle();
        expectWindow(app, rowsFrom(100), kToggleUnits[i],
                     "clicked " + std::to_string(kToggleIds[i]));
        if (kToggleUnits[i] == wl::DisplayUnit::delay) {
            checkText("delay: N full", "10.000 msec", app.text(IDC_FULL_1));
            checkText("delay: N half", "5.000 msec", app.text(IDC_HALF_1));
            checkText("delay: N quarter", "2.500 msec", app.text(IDC_QUARTER_1));
        }
    }
}

// Empties the focused box as a person might: End, then Backspace over every
// character. (Leaving a box refreshes every box, which can drop the
// selection that the Tab into the next one made.)
void clearBox(const App& app, int id) {
    pressKey(VK_END);
    for (std::size_t i = app.text(id).size(); i > 0; --i) {
        pressKey(VK_BACK);
    }
}

void typeIntoRow(const App& app, int k, const std::string& text) {
    for (int i = 0; i <= k; ++i) {
        key(app, VK_TAB);
    }
    checkInt("focus before typing into row " + rowName(k), kFreqIds[k], app.focusedId());
    clearBox(app, kFreqIds[k]);
    typeText(text);
    app.settle();
}

void journeyTypedEntries() {
    {
        App app;
        if (begin(app, "0 in row N, then Tab")) {
            typeIntoRow(app, 0, "0");
            pressKey(VK_TAB);
            answerRangeMessage(
                app, "Frequency must be between 1 hz and 3000 hz for the fundamental frequency",
                "0 in row N");
            expectWindow(app, rowsFrom(1), wl::DisplayUnit::feet, "after OK");
        }
    }
    {
        App app;
        if (begin(app, "450 in row N * 3, then Tab")) {
            typeIntoRow(app, 2, "450");
            key(app, VK_TAB);
            expectWindow(app, rowsFrom(150), wl::DisplayUnit::feet, "450 in N * 3");
        }
    }
    {
        App app;
        if (begin(app, "7 in row N * 2, then Tab through N * 3")) {
            typeIntoRow(app, 1, "7");
            key(app, VK_TAB);
            expectWindow(app, {3, 7, 10, 14, 17, 21, 24, 28}, wl::DisplayUnit::feet, "7 in N * 2");
            key(app, VK_TAB);
            expectWindow(app, rowsFrom(3), wl::DisplayUnit::feet, "tabbed through N * 3");
        }
    }
    {
        App app;
        if (begin(app, "a 25-character entry in row N")) {
            const std::string typed = "0000000000000000004512345"; // the first 19 read 4
            typeIntoRow(app, 0, typed);
            checkText("25 characters in the box", typed, app.text(IDC_FREQ_1));
            key(app, VK_TAB);
            expectWindow(app, rowsFrom(4), wl::DisplayUnit::feet, "25 characters");
        }
    }
}

void journeyEnterAndEscape() {
    App app;
    if (!begin(app, "Enter and Esc")) {
        return;
    }
    const std::string before = app.snapshot();
    key(app, VK_RETURN);
    key(app, VK_ESCAPE);
    typeIntoRow(app, 0, "440"); // typed, not yet left
    const std::string typed = app.snapshot();
    key(app, VK_RETURN);
    key(app, VK_ESCAPE);
    checkInt("Enter and Esc: still running", 1, app.alive());
    checkText("Enter and Esc on a typed box change nothing", typed, app.snapshot());
    if (before == typed) {
        fail("typing into row N", "the box to show the typed text", "no change");
    }
}

void journeyTabOrder() {
    App app;
    if (!begin(app, "tab order")) {
        return;
    }
    const int order[] = {IDC_FREQ_1, IDC_FREQ_2,      IDC_FREQ_3, IDC_FREQ_4, IDC_FREQ_5,
                         IDC_FREQ_6, IDC_FREQ_7,      IDC_FREQ_8, IDC_FEET,   IDC_INCHES,
                         IDC_METERS, IDC_CENTIMETERS, IDC_DELAY,  IDC_SLIDER};
    checkInt("focus at start", IDC_SLIDER, app.focusedId());
    int step = 0;
    for (int id : order) {
        key(app, VK_TAB);
        checkInt("focus after " + std::to_string(++step) + " Tab", id, app.focusedId());
    }
    expectWindow(app, rowsFrom(100), wl::DisplayUnit::feet, "after a round of Tab");
}

void journeyClose() {
    {
        App app;
        if (begin(app, "close by the caption's close button")) {
            RECT w{};
            GetWindowRect(app.dialog(), &w);
            POINT close{-1, -1};
            // The close button is where the window says HTCLOSE.
            for (int x = w.right - 2; x > w.right - 60 && close.x < 0; --x) {
                for (int y = w.top + 2; y < w.top + 30; ++y) {
                    DWORD_PTR hit = 0;
                    SendMessageTimeoutA(app.dialog(), WM_NCHITTEST, 0, MAKELPARAM(x, y),
                                        SMTO_ABORTIFHUNG, 2000, &hit);
                    if (hit == HTCLOSE) {
                        close = POINT{x - 4, y + 4};
                        break;
                    }
                }
            }
            if (close.x < 0) {
                fail("close button", "a point on the caption that hits HTCLOSE", "none");
            } else {
                clickAt(close);
                closeAndExpectZero(app, "close button");
            }
        }
    }
    {
        App app;
        if (begin(app, "close by Alt+F4")) {
            pressKey(VK_F4, true);
            closeAndExpectZero(app, "Alt+F4");
        }
    }
    {
        App app;
        if (begin(app, "close by the system menu's Close")) {
            pressKey(VK_SPACE, true); // opens the system menu
            if (!waitUntil([&] { return findProcessWindowOfClass(app.processId(), "#32768"); })) {
                fail("Alt+Space", "the system menu up", "no menu window");
            }
            pressKey('C');
            closeAndExpectZero(app, "system menu Close");
        }
    }
}

// Base units of the template's font, as the dialog manager computes them.
POINT dialogBaseUnits() {
    HDC dc = GetDC(nullptr);
    const int height = -MulDiv(8, GetDeviceCaps(dc, LOGPIXELSY), 72);
    HFONT font = CreateFontA(height, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SIZE size{};
    const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    GetTextExtentPoint32A(dc, letters, 52, &size);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    return POINT{(size.cx / 26 + 1) / 2, metrics.tmHeight};
}

void journeyLayout() {
    App app;
    if (!begin(app, "layout")) {
        return;
    }
    RECT work{}, window{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(app.dialog(), &window);
    checkInt("window left at the work area's", work.left, window.left);
    checkInt("window top at the work area's", work.top, window.top);
    const LONG style = GetWindowLongA(app.dialog(), GWL_STYLE);
    checkInt("caption", WS_CAPTION, style & WS_CAPTION);
    checkInt("no sizing border, minimise or maximise box", 0,
             style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));

    const POINT base = dialogBaseUnits();
    struct Placed {
        int id, x, y, cx, cy;
    };
    std::vector<Placed> placed = {{IDC_SLIDER, 7, 7, 286, 18}};
    const int toggleX[] = {7, 67, 125, 185, 243};
    for (int i = 0; i < 5; ++i) {
        placed.push_back({kToggleIds[i], toggleX[i], 159, 50, 12});
    }
    for (int k = 0; k < wl::kRowCount; ++k) {
        const int y = 41 + 14 * k; // rows 14 dialog units apart
        placed.push_back({kFreqIds[k], 41, y, 60, 12});
        for (int d = 0; d < 3; ++d) {
            placed.push_back({kLengthIds[k][d], 105 + 64 * d, y, 60, 12});
        }
    }
    for (const Placed& p : placed) {
        const RECT r = app.controlRect(p.id);
        const std::string what = "control " + std::to_string(p.id) + " rectangle";
        char expected[64], seen[64];
        std::snprintf(expected, sizeof expected, "(%d,%d %dx%d)", MulDiv(p.x, base.x, 4),
                      MulDiv(p.y, base.y, 8), MulDiv(p.cx, base.x, 4), MulDiv(p.cy, base.y, 8));
        std::snprintf(seen, sizeof seen, "(%ld,%ld %ldx%ld)", r.left, r.top, r.right - r.left,
                      r.bottom - r.top);
        checkText(what, expected, seen);
    }
}

// --- soak ------------------------------------------------------------------

// What the window shows. Reading every box costs a message each, so the
// lengths are read only when the rest matches one of the expected states.
model::Shown shownBy(const App& app, const std::vector<model::Outcome>* outcomes = nullptr) {
    model::Shown seen;
    for (int k = 0; k < wl::kRowCount; ++k) {
        seen.freq[k] = app.text(kFreqIds[k]);
    }
    seen.slider = app.sliderPosition();
    for (int i = 0; i < 5; ++i) {
        seen.pressed[i] = app.checked(kToggleIds[i]);
    }
    seen.focus = app.focusedId();
    if (outcomes != nullptr &&
        std::none_of(outcomes->begin(), outcomes->end(), [&](const model::Outcome& o) {
            model::Shown e = o.state.shown();
            std::copy(&e.length[0][0], &e.length[0][0] + 3 * wl::kRowCount, &seen.length[0][0]);
            return e == seen;
        })) {
        for (auto& row : seen.length) {
            for (auto& cell : row) {
                cell.clear();
            }
        }
        return seen; // not yet: no need to read the lengths
    }
    for (int k = 0; k < wl::kRowCount; ++k) {
        for (int d = 0; d < 3; ++d) {
            seen.length[k][d] = app.text(kLengthIds[k][d]);
        }
    }
    return seen;
}

struct SoakLog {
    std::string what, expected, seen;
};

model::SliderGeometry sliderGeometry(const App& app) {
    const HWND slider = app.item(IDC_SLIDER);
    const RECT channel = remoteRect(app, slider, TBM_GETCHANNELRECT);
    const RECT thumb = remoteRect(app, slider, TBM_GETTHUMBRECT);
    RECT client{};
    GetClientRect(slider, &client);
    return {static_cast<int>(client.right), static_cast<int>(channel.left),
            static_cast<int>(channel.right), static_cast<int>(thumb.right - thumb.left)};
}

WORD virtualKey(model::Key key) {
    static const WORD keys[] = {VK_TAB, VK_LEFT,  VK_RIGHT, VK_UP,     VK_DOWN,   VK_HOME,
                                VK_END, VK_PRIOR, VK_NEXT,  VK_RETURN, VK_ESCAPE, VK_SPACE};
    return keys[static_cast<int>(key)];
}

// Drives the window through the shared model's user events (or a recorded
// list of them) and, after each action, waits for the window to show one of
// the ways the model says it may come out, which becomes the expected state.
class Soak {
  public:
    Soak(App& app, unsigned seed) : app_(app), seed_(seed), random_(seed) {}
    bool run(int events);
    bool replay(const std::vector<model::Action>& actions, std::FILE* record);
    int shiftLost() const { return shiftLost_; }
    int otherOrder() const { return otherOrder_; }
    DWORD lookMs() const { return lookMs_; }
    int actions() const { return actions_; }

  private:
    bool perform(model::Action action);
    template <class Input>
    bool step(const std::string& what, const std::vector<model::Outcome>& outcomes, Input input,
              std::size_t* takenIndex = nullptr);
    void report(const std::string& table, const std::string& problem);

    App& app_;
    unsigned seed_;
    std::mt19937 random_;
    model::State state_ = model::start();
    model::Shown lastSeen_;
    int event_ = 0, actions_ = 0;
    std::deque<SoakLog> log_;
    int shiftLost_ = 0;
    int otherOrder_ = 0; // the receiving box submitted while the message was up
    DWORD lookMs_ = 0;   // time spent reading the window
};

bool Soak::run(int events) {
    model::EventSource source{&random_, sliderGeometry(app_).width, {}};
    for (event_ = 1; event_ <= events; ++event_) {
        bringToFront(app_.dialog());
        for (const model::Action& action : model::nextEvent(state_, source)) {
            if (!perform(action)) {
                return false;
            }
        }
    }
    return true;
}

bool Soak::replay(const std::vector<model::Action>& actions, std::FILE* record) {
    for (const model::Action& action : actions) {
        ++event_;
        bringToFront(app_.dialog());
        if (!perform(action)) {
            return false;
        }
        std::fprintf(record, "%s\n", model::recordLine(lastSeen_).c_str());
    }
    return true;
}

bool Soak::perform(model::Action action) {
    ++actions_;
    switch (action.kind) {
    case model::Action::Kind::key: {
        const WORD vk = virtualKey(action.key);
        const bool shift = action.shift;
        std::vector<model::Outcome> outcomes = model::outcomesOf(state_, action);
        const std::size_t withShift = outcomes.size();
        if (action.key == model::Key::tab && shift) {
            // Wine re-reads the keyboard from X when its window takes the X
            // focus, which can clear a Shift that SendInput holds before the
            // Tab arrives: a plain Tab's outcome is accepted too, and counted.
            model::Action plain = action;
            plain.shift = false;
            for (const model::Outcome& lost : model::outcomesOf(state_, plain)) {
                outcomes.push_back(lost);
            }
        }
        std::size_t taken = 0;
        if (!step(
                model::toLine(action) + " on " + std::to_string(state_.focus), outcomes,
                [=] { pressKey(vk, false, shift); }, &taken)) {
            return false;
        }
        shiftLost_ += taken >= withShift;
        return true;
    }
    case model::Action::Kind::click: {
        const int id = action.control;
        return step(model::toLine(action), model::outcomesOf(state_, action),
                    [&] { clickControl(app_.item(id)); });
    }
    case model::Action::Kind::drag:
    case model::Action::Kind::dragTo: {
        const model::SliderGeometry geometry = sliderGeometry(app_);
        RECT slider{};
        GetWindowRect(app_.item(IDC_SLIDER), &slider);
        const POINT from = thumbCentre(app_);
        if (action.kind == model::Action::Kind::dragTo) {
            action.dragX = model::sliderXFor(geometry, action.dragPosition);
        }
        action.dragPosition = model::sliderPositionAt(geometry, action.dragX);
        const POINT to{slider.left + action.dragX, from.y};
        return step(model::toLine(action), model::outcomesOf(state_, action),
                    [&] { drag(from, to, app_.item(IDC_SLIDER), action.dragPosition); });
    }
    case model::Action::Kind::type: {
        const int id = action.control;
        const std::string text = action.text;
        return step("type " + quote(text) + " into " + std::to_string(id),
                    model::outcomesOf(state_, action), [&] {
                        // Wine can drop a Shift just pressed when its window takes
                        // the X focus: what did not arrive as typed is typed again.
                        for (int attempt = 0; attempt < 3; ++attempt) {
                            clearBox(app_, id);
                            typeText(text);
                            app_.settle();
                            if (app_.text(id) == text) {
                                break;
                            }
                        }
                    });
    }
    }
    return false;
}

template <class Input>
bool Soak::step(const std::string& what, const std::vector<model::Outcome>& outcomes, Input input,
                std::size_t* takenIndex) {
    input();
    app_.settle();
    const std::string& message = outcomes.front().message;
    MessageBoxSeen box;
    if (!message.empty()) {
        if (!waitUntil([&] { return (box = app_.messageBox(kRangeCaption)).window != nullptr; })) {
            log_.push_back({what, "the range message " + quote(message), "none"});
            report("", "");
            return false;
        }
        if (box.text != message) {
            log_.push_back({what, "the range message " + quote(message), quote(box.text)});
            report("", "");
            return false;
        }
        // A click made while Wine is still placing the new box can miss it:
        // a person clicks OK again.
        bool gone = false;
        for (int attempt = 0; attempt < 3 && !gone; ++attempt) {
            bringToFront(box.window);
            clickControl(GetDlgItem(box.window, IDOK));
            gone = waitUntil([&] { return !IsWindow(box.window); }, 2000);
        }
        if (!gone) {
            log_.push_back({what, "the range message gone after OK", "it still up"});
            report("", "");
            return false;
        }
        app_.settle();
    } else if ((box = app_.messageBox(kRangeCaption)).window != nullptr) {
        log_.push_back({what, "no range message", quote(box.text)});
        report("", "");
        return false;
    }
    model::Shown seen;
    std::size_t taken = outcomes.size();
    waitUntil(
        [&] {
            const DWORD before = GetTickCount();
            seen = shownBy(app_, &outcomes);
            lookMs_ += GetTickCount() - before;
            for (std::size_t i = 0; i < outcomes.size(); ++i) {
                if (outcomes[i].state.shown() == seen) {
                    taken = i;
                    return true;
                }
            }
            return false;
        },
        3000);
    const model::Shown expected = outcomes.front().state.shown();
    log_.push_back({what, model::oneLine(expected), model::oneLine(seen)});
    if (log_.size() > 6) {
        log_.pop_front();
    }
    if (taken == outcomes.size() || !app_.alive()) {
        seen = shownBy(app_); // all of it, for the report
        std::string others;
        for (std::size_t i = 1; i < outcomes.size(); ++i) {
            others += "  or else: " + model::oneLine(outcomes[i].state.shown()) + "\n";
        }
        report(model::sideBySide(expected, seen) + others, app_.alive() ? "" : "the process ended");
        return false;
    }
    state_ = outcomes[taken].state;
    lastSeen_ = seen;
    if (!message.empty() && taken == 1) {
        ++otherOrder_;
    }
    if (takenIndex != nullptr) {
        *takenIndex = taken;
    }
    return true;
}

void Soak::report(const std::string& table, const std::string& problem) {
    std::printf("soak seed %u, event %d; the last actions (expected | shown):\n", seed_, event_);
    for (const SoakLog& entry : log_) {
        std::printf("  %s\n    expected %s\n    shown    %s\n", entry.what.c_str(),
                    entry.expected.c_str(), entry.seen.c_str());
    }
    std::printf("%s", table.c_str());
    fail("soak seed " + std::to_string(seed_) + ", event " + std::to_string(event_) + " (" +
             log_.back().what + ")",
         "the window to show the expected state", problem.empty() ? "it differ" : problem);
    std::printf("replay with: e2e soak EXE %u %d\n", seed_, event_);
}

void soak(unsigned seed, int events) {
    App app;
    std::printf("-- soak: seed %u, %d events\n", seed, events);
    if (!begin(app, "soak")) {
        return;
    }
    const DWORD started = GetTickCount();
    Soak soak(app, seed);
    if (soak.run(events)) {
        std::printf("soak: %d events (%d actions) in %.0f s (%.1f s of it reading the window), the"
                    " window showed the expected state after each; %d range messages came with"
                    " the receiving box's own submission first; %d Shift+Tab arrived without"
                    " Shift\n",
                    events, soak.actions(), (GetTickCount() - started) / 1000.0,
                    soak.lookMs() / 1000.0, soak.otherOrder(), soak.shiftLost());
    }
}

// Performs a recorded list of actions, checks each against the model, and
// writes what the window shows after each, one line per action.
void replay(const std::string& actionsPath, const std::string& recordPath) {
    std::vector<model::Action> actions;
    if (!model::readActions(actionsPath, actions)) {
        fail("read " + actionsPath, "a list of actions", "none");
        return;
    }
    std::FILE* record = std::fopen(recordPath.c_str(), "w");
    if (record == nullptr) {
        fail("open " + recordPath, "a file to write", "none");
        return;
    }
    App app;
    if (!begin(app, "replay")) {
        std::fclose(record);
        return;
    }
    Soak soak(app, 0);
    if (soak.replay(actions, record)) {
        std::printf("replay: %d actions, the window showed the expected state after each\n",
                    soak.actions());
    }
    std::fclose(record);
}

// The slider's geometry in pixels, for the list of drags both sliders reach.
void geometry() {
    App app;
    if (begin(app, "slider geometry")) {
        const model::SliderGeometry g = sliderGeometry(app);
        std::printf("slider %d:%d:%d:%d\n", g.width, g.channelLeft, g.channelRight, g.thumbWidth);
    }
}

// --- screenshot --------------------------------------------------------------

void screenshot(const std::string& path) {
    App app;
    if (!begin(app, "440 Hz in meters, for the screenshot")) {
        return;
    }
    typeIntoRow(app, 0, "440");
    key(app, VK_TAB);
    clickControl(app.item(IDC_METERS));
    app.settle();
    expectWindow(app, rowsFrom(440), wl::DisplayUnit::meters, "440 Hz in meters");
    captureWindow(app.dialog(), path);
    PostMessageA(app.dialog(), WM_CLOSE, 0, 0);
    closeAndExpectZero(app, "close after the screenshot");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::printf("usage: e2e smoke|journeys|soak|replay|geometry|screenshot EXE [...]\n");
        return 2;
    }
    const std::string mode = argv[1];
    g_exe = argv[2];
    if (mode == "smoke") {
        smoke(argc >= 4 ? argv[3] : "");
    } else if (mode == "journeys") {
        journeyStartState();
        journeySliderDragAndBounds();
        journeyHomeEndAndPages();
        journeyUnitToggles();
        journeyTypedEntries();
        journeyEnterAndEscape();
        journeyTabOrder();
        journeyLayout();
        journeyClose();
    } else if (mode == "soak") {
        const unsigned seed = argc >= 4 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10))
                                        : static_cast<unsigned>(GetTickCount());
        soak(seed, argc >= 5 ? std::atoi(argv[4]) : 2000);
    } else if (mode == "replay" && argc >= 5) {
        replay(argv[3], argv[4]);
    } else if (mode == "geometry") {
        geometry();
    } else if (mode == "screenshot" && argc >= 4) {
        screenshot(argv[3]);
    } else {
        std::printf("unknown mode %s\n", mode.c_str());
        return 2;
    }
    std::printf("e2e %s: %s (%d failures)\n", mode.c_str(), failures ? "FAILED" : "passed",
                failures);
    return failures ? 1 : 0;
}
