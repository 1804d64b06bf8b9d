// The page's address, which holds the setting the dialog shows
// (dialog_setting.h): one owner for what it last stood for, so that it is
// written only when what the dialog shows has changed, and for a change made
// to it by hand, which the dialog then shows.
#pragma once

#include "dialog_controller.h"
#include "dialog_setting.h"

namespace wl {

class PageAddress {
  public:
    explicit PageAddress(DialogController& dialogController) : controller(dialogController) {}

    // shown: the dialog already shows the start state (the page carries what
    // onInit writes) and the address has no fragment; it stands for the start
    // state then, whatever the first event has already shown. Otherwise the
    // dialog is started and shows the address's setting, if it holds one.
    void onInit(WindowHandle dialog, bool shown);
    // The controller's events, after each of which the address is kept.
    void onCommand(unsigned id, unsigned code);
    void onScroll(WindowHandle control, int code, int position);
    // The address was changed by hand: its setting, or the start state.
    void onChanged();

  private:
    void eventDone();
    void showAddress();

    DialogController& controller;
    char stoodFor[kSettingTextSize] = {};
    // Events whose handling has not returned: one that showed the range
    // message is still underway until the message is answered.
    int eventsUnderway = 0;
    bool changeHeld = false; // changed by hand while an event was underway
};

} // namespace wl
