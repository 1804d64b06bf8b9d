// The start-up floors: the program's dialog template, shown by a procedure
// that computes nothing. As baseline_dialog it shows the start state, as
// any program with this window must: the 32 start texts, written as
// constants, and "feet" checked. Built with WL_ONE_TEXT (one_text_dialog)
// it writes one box and nothing else: the bare cost of the window.
#include "resource.h"

#include <windows.h>

#include <commctrl.h> // after windows.h, which it needs

namespace {

#ifndef WL_ONE_TEXT
// 100 Hz and its harmonics in feet: each row's frequency and its full, half
// and quarter wave length. (The controller's table of the rows' controls
// would bring its code with it, and the floor's start would pay for it.)
constexpr int kRows = 8;
constexpr int kStartIds[kRows][4] = {
    {IDC_FREQ_1, IDC_FULL_1, IDC_HALF_1, IDC_QUARTER_1},
    {IDC_FREQ_2, IDC_FULL_2, IDC_HALF_2, IDC_QUARTER_2},
    {IDC_FREQ_3, IDC_FULL_3, IDC_HALF_3, IDC_QUARTER_3},
    {IDC_FREQ_4, IDC_FULL_4, IDC_HALF_4, IDC_QUARTER_4},
    {IDC_FREQ_5, IDC_FULL_5, IDC_HALF_5, IDC_QUARTER_5},
    {IDC_FREQ_6, IDC_FULL_6, IDC_HALF_6, IDC_QUARTER_6},
    {IDC_FREQ_7, IDC_FULL_7, IDC_HALF_7, IDC_QUARTER_7},
    {IDC_FREQ_8, IDC_FULL_8, IDC_HALF_8, IDC_QUARTER_8},
};
constexpr const char* kStartTexts[kRows][4] = {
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
    for (int row = 0; row < kRows; ++row) {
        for (int cell = 0; cell < 4; ++cell) {
            SetDlgItemTextA(dialog, kStartIds[row][cell], kStartTexts[row][cell]);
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
