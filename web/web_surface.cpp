// The controller's window operations on the page's controls. Each call goes
// to the page's scripts (program.js passes it to dialog.js), which find the
// control by its data-control attribute afresh each time; a control
// "handle" is its identifier.
#include "web_surface.h"
#include "dialog_surface.h"
#include "page_interface.h"
#include "page_surface.h"

#include <cstdint>
#include <cstring>

WL_PAGE_IMPORTS(WL_DECLARE_IMPORT)

namespace wl {
namespace surface {

namespace {

int idOf(WindowHandle control) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(control));
}

enum SliderValue { kMinimum, kMaximum, kPosition };

// The texts written and not yet on the page: each crossing into the page
// costs far more than the text it carries (a start at an address writes
// some forty), so they go out together. Full, they go out at once.
struct PendingTexts {
    std::int32_t ids[64];
    char texts[2048];
    int count;
    int used;
};
PendingTexts pending;

} // namespace

void sendTexts() {
    if (pending.count > 0) {
        wl_page_set_texts(pending.ids, pending.count, pending.texts, pending.used);
        pending.count = 0;
        pending.used = 0;
    }
}

void setText(WindowHandle, int id, const char* text) {
    const int size = static_cast<int>(std::strlen(text)) + 1;
    if (size > static_cast<int>(sizeof pending.texts)) {
        sendTexts(); // in order, straight from where it is
        const std::int32_t alone = id;
        wl_page_set_texts(&alone, 1, text, size);
        return;
    }
    if (pending.count == static_cast<int>(sizeof pending.ids / sizeof pending.ids[0]) ||
        pending.used + size > static_cast<int>(sizeof pending.texts)) {
        sendTexts();
    }
    pending.ids[pending.count++] = id;
    std::memcpy(pending.texts + pending.used, text, static_cast<std::size_t>(size));
    pending.used += size;
}

// The other operations read no box and give the page no turn, so the texts
// can wait past them; these two do.
void readText(WindowHandle, int id, char (&text)[kEntryBufferSize]) {
    sendTexts();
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
    sendTexts();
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

void copyText(WindowHandle, const char* part, bool first, bool last) {
    wl_page_copy_text(part, (first ? 1 : 0) | (last ? 2 : 0));
}

void showRoom(WindowHandle, const char* part, bool first, bool last) {
    wl_page_show_room(part, (first ? 1 : 0) | (last ? 2 : 0));
}

} // namespace surface
} // namespace wl
