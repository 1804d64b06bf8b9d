// The behaviour of the dialog: its start state, the refresh of every field,
// and the slider, typed entries, unit toggles and close. It drives the
// window only through the operations of dialog_surface.h.
#pragma once

#include "dialog_setting.h"
#include "dialog_surface.h"
#include "harmonic_table.h"
#include "length_text.h"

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

    // What only the page uses (dialog_controller_page.cpp, which the exe
    // does not link): onInit with a setting to start in; the setting shown,
    // and a setting to show (its table re-derived from the start table, its
    // unit's toggle alone pressed); and onInit for a dialog that already
    // shows the start state, as the page does (its build wrote in what onInit
    // writes): the same state, taken over without a write, so that nothing
    // typed or clicked meanwhile is overwritten.
    void onInit(WindowHandle dialogWindow, const Setting& setting);
    // What every start does first, writing no text: the icon, the slider's
    // range (a start that then writes its own rows).
    void begin(WindowHandle dialogWindow);
    Setting setting() const;
    void showSetting(const Setting& setting);
    void onInitShown(WindowHandle dialogWindow);

  private:
    void show(const HarmonicTable& shown, DisplayUnit unit);
    void selectUnit(int id);
    void acceptTypedEntry(int row);
};

} // namespace wl
