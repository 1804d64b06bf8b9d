// The page's address, which holds the setting the dialog shows
// (page_setting.h): one owner for what it last stood for, so that it is
// written only when what the dialog shows has changed, and for a change made
// to it by hand, which the dialog then shows. The page hands it each
// fragment (without its "#") as it finds it: at the start and whenever it
// changes.
#pragma once

#include "page_controller.h"
#include "page_setting.h"

namespace wl {

class PageAddress {
  public:
    explicit PageAddress(PageController& pageController) : controller(pageController) {}

    // shown: the dialog already shows the start state (the page carries what
    // onInit writes). The dialog is started in the fragment's setting, if it
    // holds one, written once; else in the start state, taken over without a
    // write where it is shown.
    void onInit(WindowHandle dialog, bool shown, const char* fragment, int length);
    // The controller's events, after each of which the address is kept.
    void onCommand(unsigned id, unsigned code);
    void onScroll(WindowHandle control, int code, int position);
    // The address was changed by hand: its setting, or the start state.
    void onChanged(const char* fragment, int length);

  private:
    void eventDone();
    void show(const char* fragment, int length);

    PageController& controller;
    char stoodFor[kSettingTextSize] = {};
    // Events whose handling has not returned: one that showed the range
    // message is still underway until the message is answered.
    int eventsUnderway = 0;
    // A change by hand while an event was underway, shown once it is done.
    bool changeHeld = false;
    char held[kSettingTextSize] = {};
    int heldLength = 0;
};

} // namespace wl
