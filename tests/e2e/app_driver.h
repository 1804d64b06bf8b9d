// Drives wavelength.exe from outside, as a person would: it starts the
// process, sends real keyboard and mouse input, and reads what the window
// shows. Every check prints what it expected and what it saw.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

extern int failures;

void fail(const std::string& what, const std::string& expected, const std::string& seen);
bool checkText(const std::string& what, const std::string& expected, const std::string& seen);
bool checkInt(const std::string& what, long expected, long seen);

// Polls the condition every few milliseconds until it holds or the bound
// passes; returns whether it held.
template <class Condition> bool waitUntil(Condition condition, DWORD timeoutMs = 5000) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (condition()) {
            return true;
        }
        if (GetTickCount() - start > timeoutMs) {
            return false;
        }
        Sleep(5);
    }
}

struct MessageBoxSeen {
    HWND window = nullptr;
    std::string caption, text;
};

class App {
  public:
    App() = default;
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    // Starts the exe with the given arguments and waits for its dialog.
    bool start(const std::string& exe, const std::string& arguments = "");
    HWND dialog() const { return dialog_; }
    HWND item(int id) const { return GetDlgItem(dialog_, id); }
    bool alive() const;
    DWORD processId() const { return process_.dwProcessId; }

    std::string text(int id) const;
    bool checked(int id) const;
    int sliderPosition() const;
    int focusedId() const;          // 0 when the focus is on no control of the dialog
    RECT controlRect(int id) const; // in the dialog's client coordinates

    // A top-level window of the process with this caption, if one is up.
    HWND findWindow(const char* caption) const;
    MessageBoxSeen messageBox(const char* caption) const;

    // Waits, within a bound, until the window has dealt with all input sent
    // so far.
    void settle() const;
    std::string snapshot() const; // every box, toggle, the slider and the focus

    bool waitForExit(DWORD timeoutMs, DWORD& exitCode);
    void kill();

  private:
    PROCESS_INFORMATION process_{};
    HWND dialog_ = nullptr;
};

// A visible top-level window of that process with this caption, or null.
HWND findProcessWindow(DWORD processId, const char* caption);
// A visible top-level window of that process of this window class, or null.
HWND findProcessWindowOfClass(DWORD processId, const char* windowClass);

// Real input, through SendInput.
constexpr WORD kSentinelKey = VK_F24; // no control of the dialog reacts to it
void sendKeyEvent(WORD vk, bool up);
// Presses the marker key until that thread has taken it (and, when `held` is
// given, with that key still down); false after a bound.
bool markerTaken(DWORD thread, WORD held = 0);
void bringToFront(HWND window);
void pressKey(WORD vk, bool alt = false, bool shift = false);
void typeText(const std::string& text);
void clickAt(POINT screen);
void clickControl(HWND control);
// Presses at `from`, moves to `to` and lets go once the trackbar under the
// pointer has stood at `position`, the place that `to` puts its thumb (or
// after a bound); whether it stands there after letting go.
bool drag(POINT from, POINT to, HWND trackbar, int position);
int trackbarPosition(HWND trackbar);
POINT centreOf(HWND window);

std::string quote(const std::string& text);

} // namespace e2e

namespace e2e {

// A rectangle that a control writes through a pointer (TBM_GETTHUMBRECT,
// TBM_GETCHANNELRECT), read through a buffer in the control's own process.
RECT remoteRect(const App& app, HWND control, UINT message);

// Writes what the screen shows inside the window's rectangle as a BMP file.
bool captureWindow(HWND window, const std::string& path);

} // namespace e2e
