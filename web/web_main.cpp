// The page's entry points: dialog.js turns browser events into these calls,
// as the dialog procedure turns window messages into the controller's; and
// the page's address, which holds the setting shown.
#include "dialog_controller.h"
#include "dialog_setting.h"
#include "page_import.h"

#include <cstdint>
#include <cstring>

extern "C" {
// The address's fragment, without its "#": what fits of it into text (size
// bytes, not terminated), and its whole length, or size when it is longer.
WL_PAGE_IMPORT("read_address") int wl_page_read_address(char* text, int size);
// Sets the fragment, with no new history entry.
WL_PAGE_IMPORT("write_address") void wl_page_write_address(const char* text);
}

#define WL_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

// Everything the page keeps for its whole life.
wl::DialogController controller;

// There is one dialog; the controller only hands its handle back to us.
wl::WindowHandle const kDialog = reinterpret_cast<wl::WindowHandle>(std::intptr_t{1});

// Where the program's stack is put aside while the range message waits
// (Asyncify's data: where the saved stack starts and ends, then the stack).
struct SavedStack {
    std::int32_t start;
    std::int32_t end;
    alignas(16) unsigned char stack[4096];
};
SavedStack savedStack;

// The setting the address holds, as last written or read: it is written
// again only when what the page shows has changed.
char addressSetting[wl::kSettingTextSize];

void keepAddress() {
    char text[wl::kSettingTextSize];
    wl::writeSetting(controller.setting(), text);
    int i = 0;
    while (text[i] == addressSetting[i] && text[i] != '\0') {
        ++i;
    }
    if (text[i] != addressSetting[i]) {
        std::memcpy(addressSetting, text, sizeof text);
        wl_page_write_address(text);
    }
}

// The address's setting, when it holds one: false for no fragment and for
// any text that is not a setting, which leaves the setting alone.
bool addressHolds(wl::Setting& setting) {
    char text[wl::kSettingTextSize];
    const int length = wl_page_read_address(text, sizeof text);
    return length > 0 && wl::readSetting(text, length, setting);
}

// What the address now stands for, without writing it.
void noteAddress() {
    wl::writeSetting(controller.setting(), addressSetting);
}

} // namespace

// shown: the page already shows the start state (its build wrote in what
// this start writes with no fragment), and the address had no fragment when
// it loaded; it is taken over as it stands, and the address stands for the
// start state, whatever the event that starts the program has already shown
// (a clicked toggle pressed).
WL_EXPORT("init") void wl_init(int shown) {
    if (shown != 0) {
        controller.onInitShown(kDialog);
        wl::writeSetting(wl::Setting{}, addressSetting);
        return;
    }
    wl::Setting setting;
    controller.onInit(kDialog);
    if (addressHolds(setting)) {
        controller.showSetting(setting);
    }
    noteAddress();
}

// The address was changed by hand: its setting, or the start state.
WL_EXPORT("address") void wl_address() {
    wl::Setting setting;
    addressHolds(setting);
    controller.showSetting(setting);
    noteAddress();
}

WL_EXPORT("command") void wl_command(int id, int code) {
    controller.onCommand(static_cast<unsigned>(id), static_cast<unsigned>(code));
    keepAddress();
}

// The control is named by its identifier, which the surface takes as its handle.
WL_EXPORT("scroll") void wl_scroll(int id, int code, int position) {
    controller.onScroll(reinterpret_cast<wl::WindowHandle>(std::intptr_t{id}), code, position);
    keepAddress();
}

WL_EXPORT("close") void wl_close() {
    controller.onClose(kDialog);
}

WL_EXPORT("saved_stack") SavedStack* wl_saved_stack() {
    savedStack.start = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(savedStack.stack));
    savedStack.end = savedStack.start + static_cast<std::int32_t>(sizeof savedStack.stack);
    return &savedStack;
}
