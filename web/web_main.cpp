// The page's entry points: dialog.js turns browser events into these calls,
// as the dialog procedure turns window messages into the controller's; the
// page's address, which holds the setting shown, is kept by PageAddress.
#include "dialog_address.h"
#include "dialog_controller.h"

#include <cstdint>

#define WL_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

// Everything the page keeps for its whole life.
wl::DialogController controller;
wl::PageAddress address{controller};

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

} // namespace

// shown: the page already shows the start state (its build wrote in what
// this start writes with no fragment), and the address had no fragment when
// it loaded.
WL_EXPORT("init") void wl_init(int shown) {
    address.onInit(kDialog, shown != 0);
}

// Also called while the range message waits, with the program's stack put
// aside: PageAddress then only notes the change.
WL_EXPORT("address") void wl_address() {
    address.onChanged();
}

WL_EXPORT("command") void wl_command(int id, int code) {
    address.onCommand(static_cast<unsigned>(id), static_cast<unsigned>(code));
}

// The control is named by its identifier, which the surface takes as its handle.
WL_EXPORT("scroll") void wl_scroll(int id, int code, int position) {
    address.onScroll(reinterpret_cast<wl::WindowHandle>(std::intptr_t{id}), code, position);
}

WL_EXPORT("close") void wl_close() {
    controller.onClose(kDialog);
}

WL_EXPORT("saved_stack") SavedStack* wl_saved_stack() {
    savedStack.start = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(savedStack.stack));
    savedStack.end = savedStack.start + static_cast<std::int32_t>(sizeof savedStack.stack);
    return &savedStack;
}
