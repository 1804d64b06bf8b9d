// The page's entry points (page_interface.h): dialog.js turns browser events
// into these calls, as the dialog procedure turns window messages into the
// controller's; the page's address, which holds the setting shown, is kept
// by PageAddress. Each puts the texts it wrote on the page as it returns.
#include "dialog_controller.h"
#include "page_address.h"
#include "page_controller.h"
#include "page_interface.h"
#include "web_surface.h"

WL_PAGE_EXPORTS(WL_DECLARE_EXPORT)

namespace {

// Everything the page keeps for its whole life.
wl::DialogController controller;
wl::PageController page{controller};
wl::PageAddress address{page};
PageText pageText;
SavedStack savedStack;

// There is one dialog; the controller only hands its handle back to us.
wl::WindowHandle const kDialog = reinterpret_cast<wl::WindowHandle>(std::intptr_t{1});

} // namespace

// shown: the page already shows the start state (its build wrote in what
// this start writes with no fragment). The fragment is in page_text.
void wl_init(int shown, int fragmentLength) {
    address.onInit(kDialog, shown != 0, pageText.text, fragmentLength);
    wl::surface::sendTexts();
}

// Also called while the range message waits, with the program's stack put
// aside: PageAddress then only notes the change.
void wl_address(int fragmentLength) {
    address.onChanged(pageText.text, fragmentLength);
    wl::surface::sendTexts();
}

void wl_command(int id, int code) {
    address.onCommand(static_cast<unsigned>(id), static_cast<unsigned>(code));
    wl::surface::sendTexts();
}

// The control is named by its identifier, which the surface takes as its handle.
void wl_scroll(int id, int code, int position) {
    address.onScroll(reinterpret_cast<wl::WindowHandle>(std::intptr_t{id}), code, position);
    wl::surface::sendTexts();
}

// The table shown, as the command-line tool prints it, to the clipboard.
void wl_copy(int csv) {
    page.copyTable(csv != 0);
    wl::surface::sendTexts();
}

PageText* wl_page_text() {
    pageText.size = static_cast<std::int32_t>(sizeof pageText.text);
    return &pageText;
}

SavedStack* wl_saved_stack() {
    savedStack.start = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(savedStack.stack));
    savedStack.end = savedStack.start + static_cast<std::int32_t>(sizeof savedStack.stack);
    return &savedStack;
}
