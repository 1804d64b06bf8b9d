// The page's address and its one keeper (page_address.h).
#include "page_address.h"

#include "page_surface.h"

#include <cstring>

namespace wl {

namespace {

// The fragment's setting, when it holds one; false for no fragment and for
// any text that is not a setting, which leaves the setting alone.
bool holds(const char* fragment, int length, Setting& setting) {
    return length > 0 && readSetting(fragment, length, setting);
}

} // namespace

void PageAddress::onInit(WindowHandle dialog, bool shown, const char* fragment, int length) {
    Setting setting;
    if (holds(fragment, length, setting)) {
        controller.onInit(dialog, setting);
        setting = controller.setting(); // as the dialog's events will write it
    } else if (shown) {
        // The start state, whatever the event that starts the program has
        // already changed on the page.
        controller.onInitShown(dialog);
    } else {
        controller.onInit(dialog, setting);
    }
    writeSetting(setting, stoodFor);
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
void PageAddress::onChanged(const char* fragment, int length) {
    if (eventsUnderway == 0) {
        show(fragment, length);
        return;
    }
    changeHeld = true;
    // Longer than any setting: kept as too long to be one.
    heldLength = length < kSettingTextSize ? length : kSettingTextSize;
    std::memcpy(held, fragment, static_cast<std::size_t>(heldLength < 0 ? 0 : heldLength));
}

// A change held is shown once the last event underway is done; until then
// the address is not written, so that the change is not overwritten.
void PageAddress::eventDone() {
    --eventsUnderway;
    if (changeHeld) {
        if (eventsUnderway == 0) {
            changeHeld = false;
            show(held, heldLength);
        }
        return;
    }
    char text[kSettingTextSize];
    writeSetting(controller.setting(), text);
    if (std::strcmp(text, stoodFor) != 0) {
        std::memcpy(stoodFor, text, sizeof text);
        surface::writeAddress(controller.dialog(), text);
    }
}

void PageAddress::show(const char* fragment, int length) {
    Setting setting;
    holds(fragment, length, setting);
    controller.showSetting(setting);
    writeSetting(controller.setting(), stoodFor);
}

} // namespace wl
