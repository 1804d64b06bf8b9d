// The start-up baseline: the program's dialog template, shown by a procedure
// that writes one box's text and does nothing else.
#include "resource.h"

#include <windows.h>

#include <commctrl.h> // after windows.h, which it needs

namespace {

INT_PTR CALLBACK baselineProcedure(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetDlgItemTextA(dialog, IDC_FREQ_1, "100");
        return TRUE;
    }
    return FALSE;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    InitCommonControls();
    DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_MAIN), nullptr, baselineProcedure, 0);
    return 0;
}
