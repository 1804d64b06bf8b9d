// The controller's window operations on real Win32 controls. Every control
// is reached afresh through GetDlgItem; the slider handler's queries go to
// the control that WM_HSCROLL carried.
#include "dialog_surface.h"

#include <windows.h>

#include <commctrl.h> // after windows.h, which it needs

static_assert(wl::kBnClicked == BN_CLICKED && wl::kEnKillFocus == EN_KILLFOCUS, "codes");
static_assert(wl::kTbLineUp == TB_LINEUP && wl::kTbLineDown == TB_LINEDOWN &&
                  wl::kTbPageUp == TB_PAGEUP && wl::kTbPageDown == TB_PAGEDOWN &&
                  wl::kTbThumbPosition == TB_THUMBPOSITION && wl::kTbThumbTrack == TB_THUMBTRACK &&
                  wl::kTbTop == TB_TOP && wl::kTbBottom == TB_BOTTOM &&
                  wl::kTbEndTrack == TB_ENDTRACK,
              "trackbar codes");

namespace wl {
namespace surface {

namespace {

HWND window(WindowHandle handle) {
    return static_cast<HWND>(handle);
}
HWND item(WindowHandle dialog, int id) {
    return GetDlgItem(window(dialog), id);
}

} // namespace

void setText(WindowHandle dialog, int id, const char* text) {
    SetWindowTextA(item(dialog, id), text);
}

void readText(WindowHandle dialog, int id, char (&text)[kEntryBufferSize]) {
    text[0] = '\0'; // GetWindowTextA leaves the buffer alone when it fails
    GetWindowTextA(item(dialog, id), text, kEntryBufferSize);
}

bool isChecked(WindowHandle dialog, int id) {
    return SendMessageA(item(dialog, id), BM_GETCHECK, 0, 0) != 0;
}

void setChecked(WindowHandle dialog, int id, bool checked) {
    SendMessageA(item(dialog, id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void setSliderRange(WindowHandle dialog, int id, int minimum, int maximum) {
    SendMessageA(item(dialog, id), TBM_SETRANGEMIN, TRUE, minimum);
    SendMessageA(item(dialog, id), TBM_SETRANGEMAX, TRUE, maximum);
}

void setSliderPosition(WindowHandle dialog, int id, int position) {
    SendMessageA(item(dialog, id), TBM_SETPOS, TRUE, position);
}

int controlId(WindowHandle control) {
    return GetDlgCtrlID(window(control));
}

int sliderMinimum(WindowHandle control) {
    return static_cast<int>(SendMessageA(window(control), TBM_GETRANGEMIN, 0, 0));
}

int sliderMaximum(WindowHandle control) {
    return static_cast<int>(SendMessageA(window(control), TBM_GETRANGEMAX, 0, 0));
}

int sliderPosition(WindowHandle control) {
    return static_cast<int>(SendMessageA(window(control), TBM_GETPOS, 0, 0));
}

void setSmallIcon(WindowHandle dialog, ModuleHandle instance, int iconId) {
    const HICON icon = LoadIconA(static_cast<HINSTANCE>(instance), MAKEINTRESOURCEA(iconId));
    SendMessageA(window(dialog), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

void showMessage(WindowHandle dialog, const char* text, const char* caption) {
    MessageBoxA(window(dialog), text, caption, MB_OK);
}

void endDialog(WindowHandle dialog) {
    DestroyWindow(window(dialog));
    PostQuitMessage(0);
}

} // namespace surface
} // namespace wl
