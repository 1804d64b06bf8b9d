// The journeys: each starts the exe afresh, uses it through real keyboard
// and mouse input and checks what the window shows; and the start-up checks
// (arguments, close, the start-up error) and the screenshot.
#include "expectations.h"
#include "suites.h"
#include "template_facts.h"

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace e2e {

namespace {

void startShowsOneHundredHertzInFeet() {
    App app;
    if (!begin(app, "start state")) {
        return;
    }
    expectWindow(app, rowsFrom(100), wl::DisplayUnit::feet, "start");
    checkText("start: N full wave", "11.300 ft", app.text(IDC_FULL_1));
    checkText("start: N * 2 quarter wave", "1.413 ft", app.text(IDC_QUARTER_2));
    checkInt("start: focus on the slider", IDC_SLIDER, app.focusedId());
}

void dragReachesBothEndsAndArrowsStopThere() {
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

void homeAndEndKeepNAndPagesMoveIt() {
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

void eachToggleShowsItsUnitAlone() {
    App app;
    if (!begin(app, "unit toggles")) {
        return;
    }
    for (int i : {1, 2, 3, 4, 0, 0}) { // the last click hits the pressed toggle again
        const wl::UnitToggle& toggle = wl::kDialogToggles[i];
        clickControl(app.item(toggle.id));
        app.settle();
        expectWindow(app, rowsFrom(100), toggle.unit, "clicked " + std::to_string(toggle.id));
        if (toggle.unit == wl::DisplayUnit::delay) {
            checkText("delay: N full", "10.000 msec", app.text(IDC_FULL_1));
            checkText("delay: N half", "5.000 msec", app.text(IDC_HALF_1));
            checkText("delay: N quarter", "2.500 msec", app.text(IDC_QUARTER_1));
        }
    }
}

void typedEntriesAreClampedAndRederiveTheTable() {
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

void enterAndEscapeChangeNothing() {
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

void tabVisitsTheTabStopsInTemplateOrder() {
    App app;
    if (!begin(app, "tab order")) {
        return;
    }
    checkInt("focus at start", IDC_SLIDER, app.focusedId());
    const wl::DialogFacts& dialog = wl::kExeDialog;
    for (int step = 1; step <= dialog.tabStopCount; ++step) {
        key(app, VK_TAB);
        checkInt("focus after " + std::to_string(step) + " Tab",
                 dialog.firstGroup[step % dialog.tabStopCount], app.focusedId());
    }
    expectWindow(app, rowsFrom(100), wl::DisplayUnit::feet, "after a round of Tab");
}

void everyWayToCloseEndsWithExitCodeZero() {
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

void controlsSitAtTheirTemplateRectangles() {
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
    for (int i = 0; i < wl::kDialogToggleCount; ++i) {
        placed.push_back({wl::kDialogToggles[i].id, toggleX[i], 159, 50, 12});
    }
    for (int k = 0; k < wl::kRowCount; ++k) {
        const int y = 41 + 14 * k; // rows 14 dialog units apart
        placed.push_back({wl::kRowControls[k].frequency, 41, y, 60, 12});
        for (int c = 0; c < wl::kLengthColumns; ++c) {
            placed.push_back({wl::kRowControls[k].length[c], 105 + 64 * c, y, 60, 12});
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

} // namespace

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

void journeys() {
    startShowsOneHundredHertzInFeet();
    dragReachesBothEndsAndArrowsStopThere();
    homeAndEndKeepNAndPagesMoveIt();
    eachToggleShowsItsUnitAlone();
    typedEntriesAreClampedAndRederiveTheTable();
    enterAndEscapeChangeNothing();
    tabVisitsTheTabStopsInTemplateOrder();
    controlsSitAtTheirTemplateRectangles();
    everyWayToCloseEndsWithExitCodeZero();
}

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

} // namespace e2e
