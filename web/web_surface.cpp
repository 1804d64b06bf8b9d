// The controller's window operations on the page's controls. Each call goes
// to the page's scripts (program.js passes it to dialog.js), which find the
// control by its data-control attribute afresh each time; a control
// "handle" is its identifier.
#include "dialog_surface.h"
#include "page_interface.h"
#include "page_surface.h"

#include <cstdint>

WL_PAGE_IMPORTS(WL_DECLARE_IMPORT)

namespace wl {
namespace surface {

namespace {

int idOf(WindowHandle control) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(control));
}

enum SliderValue { kMinimum, kMaximum, kPosition };

} // namespace

void setText(WindowHandle, int id, const char* text) {
    wl_page_set_text(id, text);
}

void readText(WindowHandle, int id, char (&text)[kEntryBufferSize]) {
    text[0] = '\0';
    wl_page_read_text(id, text, kEntryBufferSize);
}

bool isChecked(WindowHandle, int id) {
    return wl_page_is_checked(id) != 0;
}

void setChecked(WindowHandle, int id, bool checked) {
    wl_page_set_checked(id, checked ? 1 : 0);
}

void setSliderRange(WindowHandle, int id, int minimum, int maximum) {
    wl_page_set_slider_range(id, minimum, maximum);
}

void setSliderPosition(WindowHandle, int id, int position) {
    wl_page_set_slider_position(id, position);
}

int controlId(WindowHandle control) {
    return wl_page_is_control(idOf(control)) != 0 ? idOf(control) : 0;
}

int sliderMinimum(WindowHandle control) {
    return wl_page_slider_value(idOf(control), kMinimum);
}

int sliderMaximum(WindowHandle control) {
    return wl_page_slider_value(idOf(control), kMaximum);
}

int sliderPosition(WindowHandle control) {
    return wl_page_slider_value(idOf(control), kPosition);
}

// The page's icon is its favicon, set in the page itself.
void setSmallIcon(WindowHandle, ModuleHandle, int) {}

// Returns once the message has been answered: the program's stack is put
// aside (Asyncify) while the page goes on handling events, as a modal loop
// does, and taken up again at OK. The event that showed it is underway until
// then, so that an address changed by hand meanwhile waits for it
// (PageAddress).
void showMessage(WindowHandle, const char* text, const char* caption) {
    wl_page_show_message(text, caption);
}

// A page has no window to close, nor a way to ask for it.
void endDialog(WindowHandle) {}

void keepEntry(WindowHandle, int id) {
    wl_page_keep_entry(id);
}

void writeAddress(WindowHandle, const char* text) {
    wl_page_write_address(text);
}

void showSamples(WindowHandle, bool shown) {
    wl_page_show_samples(shown ? 1 : 0);
}

void setSamples(WindowHandle, int lengthId, const char* text) {
    wl_page_set_samples(lengthId, text);
}

void copyText(WindowHandle, const char* text) {
    wl_page_copy_text(text);
}

void showRoom(WindowHandle, const char* part, bool first, bool last) {
    wl_page_show_room(part, (first ? 1 : 0) | (last ? 2 : 0));
}

} // namespace surface
} // namespace wl
