// The behaviour of the dialog: its start state, the refresh of every field,
// and the slider, typed entries, unit toggles and close. It drives the
// window only through the operations of dialog_surface.h.
#pragma once

#include "dialog/harmonic_table.h"
#include "dialog/length_text.h"
#include "dialog_surface.h"

namespace wl {

// The unit the toggles show: a pressed "delay (msec)" wins, else the first
// pressed length unit.
DisplayUnit selectedUnit(WindowHandle dialog);
// Makes the unit toggle the only pressed one.
void pressUnit(WindowHandle dialog, int id);

// Where a slider notification sets N from `value`: a line up or down within
// the slider's range, the slider's own position after a page, the dragged
// position; the other codes leave it (scrollSets is false for them), and
// the refresh that follows puts the thumb back at N.
int scrolledValue(WindowHandle control, int code, int position, int value);
bool scrollSets(int code);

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

    // What every start does first, writing no text: the icon, the slider's
    // range (a start that then writes its own rows).
    void begin(WindowHandle dialogWindow);
    // The table, with the unit's toggle alone pressed.
    void show(const HarmonicTable& shown, DisplayUnit unit);

  private:
    void selectUnit(int id);
    void acceptTypedEntry(int row);
};

} // namespace wl
