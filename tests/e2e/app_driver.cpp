// Drives wavelength.exe by real input and reads its window (app_driver.h).
#include "app_driver.h"

#include "dialog_layout.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace e2e {

int failures = 0;

std::string quote(const std::string& text) {
    return "\"" + text + "\"";
}

void fail(const std::string& what, const std::string& expected, const std::string& seen) {
    ++failures;
    std::printf("FAIL %s: expected %s, saw %s\n", what.c_str(), expected.c_str(), seen.c_str());
    std::fflush(stdout);
}

bool checkText(const std::string& what, const std::string& expected, const std::string& seen) {
    if (expected == seen) {
        return true;
    }
    fail(what, quote(expected), quote(seen));
    return false;
}

bool checkInt(const std::string& what, long expected, long seen) {
    if (expected == seen) {
        return true;
    }
    fail(what, std::to_string(expected), std::to_string(seen));
    return false;
}

namespace {

struct FindArgs {
    DWORD processId;
    const char* caption;     // or null
    const char* windowClass; // or null
    HWND found;
};

BOOL CALLBACK findTopLevel(HWND window, LPARAM lParam) {
    auto* args = reinterpret_cast<FindArgs*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char caption[256] = "", windowClass[256] = "";
    GetWindowTextA(window, caption, sizeof caption);
    GetClassNameA(window, windowClass, sizeof windowClass);
    if (owner == args->processId && IsWindowVisible(window) &&
        (args->caption == nullptr || std::string(caption) == args->caption) &&
        (args->windowClass == nullptr || std::string(windowClass) == args->windowClass)) {
        args->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

App::~App() {
    if (process_.hProcess != nullptr) {
        kill();
    }
}

bool App::start(const std::string& exe, const std::string& arguments) {
    std::string commandLine = quote(exe) + (arguments.empty() ? "" : " " + arguments);
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process_)) {
        fail("start " + exe, "a process", "error " + std::to_string(GetLastError()));
        return false;
    }
    WaitForInputIdle(process_.hProcess, 10000);
    const bool found = waitUntil(
        [this] {
            dialog_ = findWindow(WL_DIALOG_CAPTION);
            return dialog_ != nullptr && text(IDC_FREQ_1) != "";
        },
        20000);
    if (!found) {
        fail("dialog of " + exe, "a visible window captioned " + quote(WL_DIALOG_CAPTION), "none");
        return false;
    }
    settle();
    return true;
}

bool App::alive() const {
    return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

std::string App::text(int id) const {
    char buffer[256] = "";
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(item(id), WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer),
                        SMTO_ABORTIFHUNG, 2000, &copied);
    return buffer;
}

bool App::checked(int id) const {
    DWORD_PTR state = 0;
    SendMessageTimeoutA(item(id), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 2000, &state);
    return state == BST_CHECKED;
}

int App::sliderPosition() const {
    DWORD_PTR position = 0;
    SendMessageTimeoutA(item(IDC_SLIDER), TBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 2000, &position);
    return static_cast<int>(position);
}

int App::focusedId() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(process_.dwThreadId, &info) || info.hwndFocus == nullptr ||
        GetParent(info.hwndFocus) != dialog_) {
        return 0;
    }
    return GetDlgCtrlID(info.hwndFocus);
}

RECT App::controlRect(int id) const {
    RECT r{};
    GetWindowRect(item(id), &r);
    MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

HWND findProcessWindow(DWORD processId, const char* caption) {
    FindArgs args{processId, caption, nullptr, nullptr};
    EnumWindows(findTopLevel, reinterpret_cast<LPARAM>(&args));
    return args.found;
}

HWND findProcessWindowOfClass(DWORD processId, const char* windowClass) {
    FindArgs args{processId, nullptr, windowClass, nullptr};
    EnumWindows(findTopLevel, reinterpret_cast<LPARAM>(&args));
    return args.found;
}

HWND App::findWindow(const char* caption) const {
    return findProcessWindow(process_.dwProcessId, caption);
}

MessageBoxSeen App::messageBox(const char* caption) const {
    MessageBoxSeen seen;
    seen.window = findWindow(caption);
    if (seen.window != nullptr) {
        char buffer[512] = "";
        GetWindowTextA(seen.window, buffer, sizeof buffer);
        seen.caption = buffer;
        buffer[0] = '\0';
        GetDlgItemTextA(seen.window, 0xFFFF, buffer, sizeof buffer); // the box's text
        seen.text = buffer;
    }
    return seen;
}

std::string App::snapshot() const {
    std::string all;
    for (const wl::RowControls& row : wl::kRowControls) {
        all += text(row.frequency) + "|";
        for (int id : row.length) {
            all += text(id) + "|";
        }
    }
    for (const wl::UnitToggle& toggle : wl::kDialogToggles) {
        all += checked(toggle.id) ? "+" : "-";
    }
    all += std::to_string(sliderPosition()) + "|" + std::to_string(focusedId());
    return all;
}

// Input reaches the window in order, and its thread takes the next input
// message only once it has dealt with the one before. So a press of a key
// that nothing reacts to, seen down in the thread's shared key state, marks
// the moment everything typed or clicked before it has been handled.
//
// Wine re-reads the keyboard from the X server whenever its window gains the
// X focus (mouse input can cause that), which can clear a key pressed a
// moment before: a press that is not seen soon is made again.
bool markerTaken(DWORD thread, WORD held) {
    const DWORD me = GetCurrentThreadId();
    if (thread == 0 || !AttachThreadInput(me, thread, TRUE)) {
        return false;
    }
    bool taken = false;
    for (int attempt = 0; attempt < 20 && !taken; ++attempt) {
        sendKeyEvent(kSentinelKey, false);
        taken = waitUntil([] { return (GetKeyState(kSentinelKey) & 0x8000) != 0; }, 150);
        sendKeyEvent(kSentinelKey, true);
        waitUntil([] { return (GetKeyState(kSentinelKey) & 0x8000) == 0; }, 150);
        if (taken && held != 0 && (GetKeyState(held) & 0x8000) == 0) {
            taken = false; // the held key was cleared: press it again
            sendKeyEvent(held, false);
        }
    }
    AttachThreadInput(me, thread, FALSE);
    return taken;
}

void App::settle() const {
    if (!markerTaken(process_.dwThreadId)) {
        // Only pacing: every check still polls for the state it expects.
        std::printf("note: the window took no marker key within 3 s\n");
    }
}

bool App::waitForExit(DWORD timeoutMs, DWORD& exitCode) {
    if (WaitForSingleObject(process_.hProcess, timeoutMs) != WAIT_OBJECT_0) {
        return false;
    }
    GetExitCodeProcess(process_.hProcess, &exitCode);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
    process_ = PROCESS_INFORMATION{};
    return true;
}

void App::kill() {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 5000);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
    process_ = PROCESS_INFORMATION{};
}

void sendKeyEvent(WORD vk, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

namespace {

void sendMouse(POINT screen, DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    input.mi.dx = MulDiv(screen.x, 65535, width - 1);
    input.mi.dy = MulDiv(screen.y, 65535, height - 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
}

} // namespace

void bringToFront(HWND window) {
    if (GetForegroundWindow() == window) {
        return;
    }
    SetForegroundWindow(window);
    waitUntil([window] { return GetForegroundWindow() == window; }, 2000);
}

// A modifier counts as held only once the foreground thread has taken it.
void holdModifier(WORD vk) {
    sendKeyEvent(vk, false);
    markerTaken(GetWindowThreadProcessId(GetForegroundWindow(), nullptr), vk);
}

void pressKey(WORD vk, bool alt, bool shift) {
    if (alt) {
        holdModifier(VK_MENU);
    }
    if (shift) {
        holdModifier(VK_SHIFT);
    }
    sendKeyEvent(vk, false);
    sendKeyEvent(vk, true);
    if (shift) {
        sendKeyEvent(VK_SHIFT, true);
    }
    if (alt) {
        sendKeyEvent(VK_MENU, true);
    }
}

// A character that needs Shift is typed as the character itself
// (KEYEVENTF_UNICODE, as on-screen keyboards type): under Wine a Shift sent
// by SendInput does not reach the conversion of keys to characters.
void typeText(const std::string& text) {
    for (char c : text) {
        const SHORT scan = VkKeyScanA(c);
        if (scan != -1 && (HIBYTE(scan) & 1) == 0) {
            pressKey(LOBYTE(scan));
            continue;
        }
        INPUT input[2] = {};
        for (INPUT& event : input) {
            event.type = INPUT_KEYBOARD;
            event.ki.wScan = static_cast<unsigned char>(c);
            event.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        input[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        SendInput(2, input, sizeof *input);
    }
}

POINT centreOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A press near the last one within the double-click time would be a double
// click, which an edit box takes without taking the focus: a single click
// waits that time out.
void waitOutDoubleClick(POINT screen) {
    static POINT last{-100, -100};
    static DWORD lastTime = 0;
    const DWORD gap = GetDoubleClickTime() + 50;
    if (std::abs(screen.x - last.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
        std::abs(screen.y - last.y) <= GetSystemMetrics(SM_CYDOUBLECLK) &&
        GetTickCount() - lastTime < gap) {
        Sleep(gap - (GetTickCount() - lastTime));
    }
    last = screen;
    lastTime = GetTickCount();
}

// Under Wine a motion that X reports late can move the pointer off the
// control between the press and the release, which then clicks nothing (a
// toggle took the focus and stayed up, once, on a busy machine): the press
// and the release each go once the pointer stands on the point after every
// input before it.
void standAt(POINT screen) {
    const DWORD thread = GetWindowThreadProcessId(WindowFromPoint(screen), nullptr);
    waitUntil(
        [&] {
            markerTaken(thread);
            POINT cursor{};
            GetCursorPos(&cursor);
            if (cursor.x == screen.x && cursor.y == screen.y) {
                return true;
            }
            sendMouse(screen, 0);
            return false;
        },
        3000);
}

void clickAt(POINT screen) {
    sendMouse(screen, 0);
    standAt(screen);
    // Right before the press: a double click is two presses close in time,
    // and the wait above may have been long for this one and short for the last.
    waitOutDoubleClick(screen);
    sendMouse(screen, MOUSEEVENTF_LEFTDOWN);
    standAt(screen);
    sendMouse(screen, MOUSEEVENTF_LEFTUP);
}

void clickControl(HWND control) {
    clickAt(centreOf(control));
}

int trackbarPosition(HWND trackbar) {
    DWORD_PTR shown = 0;
    SendMessageTimeoutA(trackbar, TBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 1000, &shown);
    return static_cast<int>(shown);
}

bool drag(POINT from, POINT to, HWND trackbar, int position) {
    waitOutDoubleClick(from);
    sendMouse(from, 0);
    sendMouse(from, MOUSEEVENTF_LEFTDOWN);
    if (from.x == to.x && from.y == to.y) {
        // A drag back to where it began still moves, so the thumb follows
        // the pointer's place.
        from.x += 10;
        sendMouse(from, 0);
        Sleep(5);
    }
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        sendMouse(POINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps},
                  0);
        Sleep(5);
    }
    // Under Wine a motion that X reports late can put the pointer back at an
    // earlier step, the later the busier the machine. The pointer is held at
    // the end until the thumb and the pointer have stood there over two
    // markers in a row, each taken only after every input before it: a late
    // motion queued behind the first has been handled by the second.
    const DWORD thread = GetWindowThreadProcessId(trackbar, nullptr);
    auto standing = [&] {
        POINT cursor{};
        GetCursorPos(&cursor);
        return trackbarPosition(trackbar) == position && cursor.x == to.x && cursor.y == to.y;
    };
    int stood = 0;
    waitUntil(
        [&] {
            if (stood == 0) {
                sendMouse(to, 0);
            }
            markerTaken(thread);
            stood = standing() ? stood + 1 : 0;
            return stood == 2;
        },
        3000);
    sendMouse(to, MOUSEEVENTF_LEFTUP);
    markerTaken(thread);
    return trackbarPosition(trackbar) == position;
}

} // namespace e2e

namespace e2e {

RECT remoteRect(const App& app, HWND control, UINT message) {
    RECT rect{};
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                                 app.processId());
    if (process == nullptr) {
        fail("open the process for a remote buffer", "a handle", "none");
        return rect;
    }
    void* remote = VirtualAllocEx(process, nullptr, sizeof rect, MEM_COMMIT, PAGE_READWRITE);
    DWORD_PTR result = 0;
    SendMessageTimeoutA(control, message, 0, reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG,
                        2000, &result);
    SIZE_T read = 0;
    ReadProcessMemory(process, remote, &rect, sizeof rect, &read);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return rect;
}

bool captureWindow(HWND window, const std::string& path) {
    RECT r{};
    GetWindowRect(window, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height; // bottom-up, as BMP files store it
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    const DWORD imageSize = stride * static_cast<DWORD>(height);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42; // "BM"
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + imageSize;
    bool written = false;
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
                  std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
                  std::fwrite(bits, imageSize, 1, out) == 1;
        written = std::fclose(out) == 0 && written;
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    if (!written) {
        fail("screenshot " + path, "a written file", "an error");
    }
    return written;
}

} // namespace e2e
