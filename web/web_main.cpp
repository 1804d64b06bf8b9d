// The page's entry points: dialog.js turns browser events into these calls,
// as the dialog procedure turns window messages into the controller's.
#include "dialog_controller.h"

#include <emscripten.h>

#include <cstdint>

namespace {

// Everything the page keeps for its whole life.
wl::DialogController controller;

// There is one dialog; the controller only hands its handle back to us.
wl::WindowHandle const kDialog = reinterpret_cast<wl::WindowHandle>(std::intptr_t{1});

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void wl_init() {
    controller.onInit(kDialog);
}

EMSCRIPTEN_KEEPALIVE void wl_command(int id, int code) {
    controller.onCommand(static_cast<unsigned>(id), static_cast<unsigned>(code));
}

// The control is named by its identifier, which the surface takes as its handle.
EMSCRIPTEN_KEEPALIVE void wl_scroll(int id, int code, int position) {
    controller.onScroll(reinterpret_cast<wl::WindowHandle>(std::intptr_t{id}), code, position);
}

EMSCRIPTEN_KEEPALIVE void wl_close() {
    controller.onClose(kDialog);
}
}
