// The start-up floors: the program's dialog template, shown by a procedure
// that computes nothing. As baseline_dialog it shows the start state, as
// any program with this window must: the 32 start texts, written as
// constants, and "feet" checked. Built with WL_ONE_TEXT (one_text_dialog)
// it writes one box and nothing else: the bare cost of the window.
#include "dialog_layout.h"

#include <windows.h>

#include <commctrl.h> // after windows.h, which it needs

namespace {

#ifndef WL_ONE_TEXT
// 100 Hz and its harmonics in feet: each row's frequency and its full, half
// and quarter wave length, in the boxes of dialog_layout.h (data only: the
// floor brings none of the controller's code).
constexpr const char* kStartTexts[wl::kRowCount][1 + wl::kLengthColumns] = {
    {"100", "11.300 ft", "5.650 ft", "2.825 ft"}, {"200", "5.650 ft", "2.825 ft", "1.413 ft"},
    {"300", "3.767 ft", "1.883 ft", "0.942 ft"},  {"400", "2.825 ft", "1.413 ft", "0.706 ft"},
    {"500", "2.260 ft", "1.130 ft", "0.565 ft"},  {"600", "1.883 ft", "0.942 ft", "0.471 ft"},
    {"700", "1.614 ft", "0.807 ft", "0.404 ft"},  {"800", "1.413 ft", "0.706 ft", "0.353 ft"},
};
#endif

INT_PTR CALLBACK baselineProcedure(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) {
        return FALSE;
    }
#ifdef WL_ONE_TEXT
    SetDlgItemTextA(dialog, IDC_FREQ_1, "100");
#else
    for (int row = 0; row < wl::kRowCount; ++row) {
        const wl::RowControls& controls = wl::kRowControls[row];
        SetDlgItemTextA(dialog, controls.frequency, kStartTexts[row][0]);
        for (int c = 0; c < wl::kLengthColumns; ++c) {
            SetDlgItemTextA(dialog, controls.length[c], kStartTexts[row][1 + c]);
        }
    }
    CheckDlgButton(dialog, IDC_FEET, BST_CHECKED);
#endif
    return TRUE;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    InitCommonControls();
    DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_MAIN), nullptr, baselineProcedure, 0);
    return 0;
}
