// What the window must show, and the suites' shared steps (expectations.h).
#include "expectations.h"

#include "dialog/length_text.h"
#include "dialog_layout.h"

#include <commctrl.h>

#include <cstdio>

namespace e2e {

std::string g_exe;

namespace {

std::string rowName(int k) {
    return wl::kRowLabels[k];
}

bool windowShows(const App& app, const std::vector<int>& rows, wl::DisplayUnit unit) {
    if (app.sliderPosition() != rows[0]) {
        return false;
    }
    for (const wl::UnitToggle& toggle : wl::kDialogToggles) {
        if (app.checked(toggle.id) != (toggle.unit == unit)) {
            return false;
        }
    }
    for (int k = 0; k < wl::kRowCount; ++k) {
        const wl::RowControls& controls = wl::kRowControls[k];
        if (app.text(controls.frequency) != std::to_string(rows[k])) {
            return false;
        }
        const wl::RowLengths lengths = wl::formatRowLengths(rows[k], unit);
        for (int c = 0; c < wl::kLengthColumns; ++c) {
            if (app.text(controls.length[c]) != lengths.column[c].text) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::vector<int> rowsFrom(int fundamental) {
    std::vector<int> rows;
    for (int k = 0; k < wl::kRowCount; ++k) {
        rows.push_back(fundamental * (k + 1));
    }
    return rows;
}

void expectWindow(const App& app, const std::vector<int>& rows, wl::DisplayUnit unit,
                  const std::string& when) {
    if (waitUntil([&] { return windowShows(app, rows, unit); })) {
        return;
    }
    for (int k = 0; k < wl::kRowCount; ++k) {
        const wl::RowControls& controls = wl::kRowControls[k];
        checkText(when + ": row " + rowName(k), std::to_string(rows[k]),
                  app.text(controls.frequency));
        const wl::RowLengths lengths = wl::formatRowLengths(rows[k], unit);
        for (int c = 0; c < wl::kLengthColumns; ++c) {
            checkText(when + ": row " + rowName(k) + " / " + std::to_string(wl::kLengthDivisors[c]),
                      lengths.column[c].text, app.text(controls.length[c]));
        }
    }
    checkInt(when + ": slider", rows[0], app.sliderPosition());
    for (const wl::UnitToggle& toggle : wl::kDialogToggles) {
        checkInt(when + ": toggle " + std::to_string(toggle.id) + " pressed", toggle.unit == unit,
                 app.checked(toggle.id));
    }
}

bool begin(App& app, const char* what) {
    std::printf("-- %s\n", what);
    std::fflush(stdout);
    if (!app.start(g_exe)) {
        return false;
    }
    bringToFront(app.dialog());
    return true;
}

void key(const App& app, WORD vk, bool shift) {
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

void answerRangeMessage(App& app, const std::string& expectedText, const std::string& when) {
    MessageBoxSeen box;
    if (!waitUntil([&] { return (box = app.messageBox(wl::kRangeCaption)).window != nullptr; })) {
        fail(when, "a message box captioned " + quote(wl::kRangeCaption), "none");
        return;
    }
    checkText(when + ": message", expectedText, box.text);
    checkText(when + ": caption", wl::kRangeCaption, box.caption);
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

void dragThumb(const App& app, POINT to, int position) {
    // A drag that a late motion still moved after letting go is finished
    // again from where the thumb stands, as a person would.
    const HWND slider = app.item(IDC_SLIDER);
    for (int attempt = 1; !drag(thumbCentre(app), to, slider, position) && attempt < 3; ++attempt) {
        std::printf("note: the thumb stood at %d after the drag to %d: dragged again\n",
                    trackbarPosition(slider), position);
    }
    app.settle();
}

void dragThumbTo(const App& app, bool rightEnd) {
    RECT slider{};
    GetWindowRect(app.item(IDC_SLIDER), &slider);
    dragThumb(app, POINT{rightEnd ? slider.right + 40 : slider.left - 40, thumbCentre(app).y},
              rightEnd ? wl::kMaxFundamental : wl::kMinFundamental);
}

model::SliderGeometry sliderGeometry(const App& app) {
    const HWND slider = app.item(IDC_SLIDER);
    const RECT channel = remoteRect(app, slider, TBM_GETCHANNELRECT);
    const RECT thumb = remoteRect(app, slider, TBM_GETTHUMBRECT);
    RECT client{};
    GetClientRect(slider, &client);
    return {static_cast<int>(client.right), static_cast<int>(channel.left),
            static_cast<int>(channel.right), static_cast<int>(thumb.right - thumb.left)};
}

// (Leaving a box refreshes every box, which can drop the selection that the
// Tab into the next one made: the box is emptied by keys instead.)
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
    const int box = wl::kRowControls[k].frequency;
    checkInt("focus before typing into row " + rowName(k), box, app.focusedId());
    clearBox(app, box);
    typeText(text);
    app.settle();
}

} // namespace e2e
