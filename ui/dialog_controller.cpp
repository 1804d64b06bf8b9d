// The dialog's behaviour, through the window operations alone (dialog_controller.h).
#include "dialog_controller.h"

#include "dialog/frequency_entry.h"
#include "dialog/length_text.h"
#include "dialog_layout.h"
#include "numbers/number_text.h"
#include "resource.h"

namespace wl {

// A pressed "delay (msec)" wins; otherwise the first pressed length unit.
DisplayUnit selectedUnit(WindowHandle dialog) {
    if (surface::isChecked(dialog, IDC_DELAY)) {
        return DisplayUnit::delay;
    }
    for (const UnitToggle& toggle : kUnitToggles) {
        if (surface::isChecked(dialog, toggle.id)) {
            return toggle.unit;
        }
    }
    return DisplayUnit::feet;
}

void pressUnit(WindowHandle dialog, int id) {
    // The auto-check button has already flipped itself; clicking the pressed
    // toggle again must leave it pressed.
    for (const UnitToggle& toggle : kUnitToggles) {
        surface::setChecked(dialog, toggle.id, false);
    }
    surface::setChecked(dialog, id, true);
}

bool scrollSets(int code) {
    return code == kTbLineUp || code == kTbLineDown || code == kTbPageUp || code == kTbPageDown ||
           code == kTbThumbTrack;
}

int scrolledValue(WindowHandle control, int code, int position, int value) {
    const int minimum = surface::sliderMinimum(control);
    const int maximum = surface::sliderMaximum(control);
    switch (code) {
    case kTbLineUp:
        return value - 1 < minimum ? minimum : value - 1;
    case kTbLineDown:
        return value + 1 > maximum ? maximum : value + 1;
    case kTbPageUp:
    case kTbPageDown:
        return surface::sliderPosition(control);
    case kTbThumbTrack:
        return position;
    default: // thumb position, top, bottom, end track
        return value;
    }
}

bool DialogController::onInit(WindowHandle dialogWindow) {
    begin(dialogWindow);
    HarmonicTable start;
    start.initialise();
    show(start, kStartUnit);
    return true;
}

void DialogController::begin(WindowHandle dialogWindow) {
    dialog = dialogWindow;
    surface::setSmallIcon(dialog, instance, IDI_MAIN);
    surface::setSliderRange(dialog, IDC_SLIDER, kMinFundamental, kMaxFundamental);
}

void DialogController::show(const HarmonicTable& shown, DisplayUnit unit) {
    table = shown;
    for (const UnitToggle& toggle : kUnitToggles) {
        surface::setChecked(dialog, toggle.id, toggle.unit == unit);
    }
    refresh();
}

void DialogController::refresh() {
    table.resync();
    surface::setSliderPosition(dialog, IDC_SLIDER, table.row(0));
    const DisplayUnit unit = selectedUnit(dialog);
    for (int k = 0; k < kRowCount; ++k) {
        const RowControls& controls = kRowControls[k];
        char text[40];
        TextSink sink = textSink(text, sizeof text);
        appendInt(sink, table.row(k)); // "%d"
        surface::setText(dialog, controls.frequency, text);
        const RowLengths lengths = formatRowLengths(table.row(k), unit);
        for (int c = 0; c < kLengthColumns; ++c) {
            surface::setText(dialog, controls.length[c], lengths.column[c].text);
        }
    }
}

void DialogController::onCommand(unsigned id, unsigned code) {
    // Enter and Esc arrive as IDOK and IDCANCEL with code 0 and fall through
    // here untouched, so neither closes the dialog.
    if (code == kBnClicked) {
        if (toggleIndex(static_cast<int>(id)) >= 0) {
            selectUnit(static_cast<int>(id));
        }
    } else if (code == kEnKillFocus) {
        const int row = rowOfFrequencyBox(static_cast<int>(id));
        if (row >= 0) {
            acceptTypedEntry(row);
        }
    }
}

void DialogController::selectUnit(int id) {
    pressUnit(dialog, id);
    refresh();
}

void DialogController::acceptTypedEntry(int row) {
    char text[kEntryBufferSize];
    surface::readText(dialog, kRowControls[row].frequency, text);
    const EntryResult result = acceptText(text, row + 1);
    if (result.message[0] != '\0') {
        // Modal: other handlers, such as the next box's loss of focus, can run
        // before it returns.
        surface::showMessage(dialog, result.message, kRangeCaption);
    }
    table.setRow(row, result.value);
    refresh();
}

void DialogController::onScroll(WindowHandle control, int code, int position) {
    const int id = surface::controlId(control);
    if (id == 0) {
        return;
    }
    const int value = scrolledValue(control, code, position, id == IDC_SLIDER ? table.row(0) : 0);
    if (id == IDC_SLIDER) {
        table.setRow(0, value);
        refresh();
    }
}

void DialogController::onClose(WindowHandle dialogWindow) {
    surface::endDialog(dialogWindow);
}

} // namespace wl
