// The behaviour of the dialog: its start state, the refresh of every field,
// and the slider, typed entries, unit toggles and close. It drives the
// window only through the operations of dialog_surface.h.
#pragma once

#include "dialog_surface.h"
#include "harmonic_table.h"

namespace wl {

// Notification and scroll codes, with the values Windows gives them.
constexpr unsigned kBnClicked = 0;
constexpr unsigned kEnKillFocus = 0x0200;
constexpr int kTbLineUp = 0;
constexpr int kTbLineDown = 1;
constexpr int kTbPageUp = 2;
constexpr int kTbPageDown = 3;
constexpr int kTbThumbPosition = 4;
constexpr int kTbThumbTrack = 5;
constexpr int kTbTop = 6;
constexpr int kTbBottom = 7;
constexpr int kTbEndTrack = 8;

struct RowControls {
    int frequency, full, half, quarter;
};
// The controls of rows N, N * 2 ... N * 8.
extern const RowControls kRowControls[kRowCount];

// One instance per process holds everything the program keeps: the table,
// the dialog (from onInit) and the module the icon comes from.
struct DialogController {
    HarmonicTable table;
    WindowHandle dialog = nullptr;
    ModuleHandle instance = nullptr;

    bool onInit(WindowHandle dialogWindow); // true: focus goes to the first tab stop
    void onCommand(unsigned id, unsigned code);
    void onScroll(WindowHandle control, int code, int position);
    void onClose(WindowHandle dialogWindow);
    void refresh();

  private:
    void selectUnit(int id);
    void acceptTypedEntry(int row);
};

} // namespace wl
