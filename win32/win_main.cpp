// Program entry and the dialog procedure, which only hands each message to
// the controller.
#include "dialog_controller.h"
#include "resource.h"

#include <windows.h>

#include <commctrl.h> // after windows.h, which it needs

namespace {

// Everything the program keeps for its whole run.
wl::DialogController controller;

INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return controller.onInit(dialog) ? TRUE : FALSE;
    case WM_COMMAND:
        controller.onCommand(LOWORD(wParam), HIWORD(wParam));
        return FALSE;
    case WM_HSCROLL:
        controller.onScroll(reinterpret_cast<HWND>(lParam), LOWORD(wParam),
                            static_cast<short>(HIWORD(wParam)));
        return FALSE;
    case WM_CLOSE:
        controller.onClose(dialog);
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    InitCommonControls(); // registers msctls_trackbar32 before the template is loaded
    controller.instance = instance;
    if (DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_MAIN), nullptr, dialogProcedure, 0) < 0) {
        MessageBoxA(nullptr, "ERROR", "ERROR", MB_ICONWARNING);
    }
    return 0;
}
