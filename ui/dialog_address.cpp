// The controller's side of the page (web/web_main.cpp): the setting its
// address shows, a setting to show, the start on a page that shows the start
// state already, and the address itself. A file of its own, so that the exe,
// which has no address, links none of it.
#include "dialog_address.h"

#include "dialog_layout.h"

#include <cstring>

namespace wl {

Setting DialogController::setting() const {
    return settingOf(table, selectedUnit(dialog));
}

void DialogController::showSetting(const Setting& setting) {
    table = tableOf(setting);
    for (const UnitToggle& toggle : kUnitToggles) {
        surface::setChecked(dialog, toggle.id, toggle.unit == setting.unit);
    }
    refresh();
}

void DialogController::onInitShown(WindowHandle dialogWindow) {
    dialog = dialogWindow;
    table.initialise();
}

namespace {

// The address's setting, when it holds one: false for no fragment and for
// any text that is not a setting, which leaves the setting alone.
bool addressHolds(WindowHandle dialog, Setting& setting) {
    char text[kSettingTextSize];
    const int length = surface::readAddress(dialog, text, sizeof text);
    return length > 0 && readSetting(text, length, setting);
}

} // namespace

void PageAddress::onInit(WindowHandle dialog, bool shown) {
    if (shown) {
        controller.onInitShown(dialog);
        writeSetting(Setting{}, stoodFor);
        return;
    }
    controller.onInit(dialog);
    Setting setting;
    if (addressHolds(dialog, setting)) {
        controller.showSetting(setting);
    }
    writeSetting(controller.setting(), stoodFor);
}

void PageAddress::onCommand(unsigned id, unsigned code) {
    ++eventsUnderway;
    controller.onCommand(id, code);
    eventDone();
}

void PageAddress::onScroll(WindowHandle control, int code, int position) {
    ++eventsUnderway;
    controller.onScroll(control, code, position);
    eventDone();
}

// While an event is underway the controller is in the middle of it (the
// range message is up, and the event goes on when it is answered): the
// change waits for the event to be done, and nothing of the controller runs.
void PageAddress::onChanged() {
    if (eventsUnderway > 0) {
        changeHeld = true;
        return;
    }
    showAddress();
}

// A change held is shown once the last event underway is done; until then
// the address is not written, so that the change is not overwritten.
void PageAddress::eventDone() {
    --eventsUnderway;
    if (changeHeld) {
        if (eventsUnderway == 0) {
            changeHeld = false;
            showAddress();
        }
        return;
    }
    char text[kSettingTextSize];
    writeSetting(controller.setting(), text);
    if (std::strcmp(text, stoodFor) != 0) {
        std::memcpy(stoodFor, text, sizeof text);
        surface::writeAddress(controller.dialog, text);
    }
}

void PageAddress::showAddress() {
    Setting setting;
    addressHolds(controller.dialog, setting);
    controller.showSetting(setting);
    writeSetting(controller.setting(), stoodFor);
}

} // namespace wl
