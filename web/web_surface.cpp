// The controller's window operations on the page's controls. Each call goes
// to the page's script (dialog.js), which finds the control by its
// data-control attribute afresh each time; a control "handle" is its
// identifier.
#include "dialog_surface.h"

#include <emscripten.h>

#include <cstdint>

// clang-format off
EM_JS(void, wl_js_set_text, (int id, const char* text), {
    dialogPage.setText(id, UTF8ToString(text));
});
EM_JS(void, wl_js_read_text, (int id, char* text, int size), {
    stringToUTF8(dialogPage.readText(id), text, size);
});
EM_JS(int, wl_js_is_checked, (int id), {
    return dialogPage.isChecked(id) ? 1 : 0;
});
EM_JS(void, wl_js_set_checked, (int id, int checked), {
    dialogPage.setChecked(id, checked !== 0);
});
EM_JS(void, wl_js_set_slider_range, (int id, int minimum, int maximum), {
    dialogPage.slider(id).setRange(minimum, maximum);
});
EM_JS(void, wl_js_set_slider_position, (int id, int position), {
    dialogPage.slider(id).setPosition(position);
});
EM_JS(int, wl_js_slider_value, (int id, int which), {
    const slider = dialogPage.slider(id);
    return [slider.minimum, slider.maximum, slider.position][which];
});
EM_JS(int, wl_js_is_control, (int id), {
    return dialogPage.control(id) ? 1 : 0;
});
// Returns once the message has been answered: the C++ stack waits
// (Asyncify) while the page goes on handling events, as a modal loop does.
EM_ASYNC_JS(void, wl_js_show_message, (const char* text, const char* caption), {
    await dialogPage.showMessage(UTF8ToString(text), UTF8ToString(caption));
});
EM_JS(void, wl_js_close, (), {
    dialogPage.close();
});
// clang-format on

namespace wl {
namespace surface {

namespace {

int idOf(WindowHandle control) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(control));
}

enum SliderValue { kMinimum, kMaximum, kPosition };

} // namespace

void setText(WindowHandle, int id, const char* text) {
    wl_js_set_text(id, text);
}

void readText(WindowHandle, int id, char (&text)[kEntryBufferSize]) {
    text[0] = '\0';
    wl_js_read_text(id, text, kEntryBufferSize);
}

bool isChecked(WindowHandle, int id) {
    return wl_js_is_checked(id) != 0;
}

void setChecked(WindowHandle, int id, bool checked) {
    wl_js_set_checked(id, checked ? 1 : 0);
}

void setSliderRange(WindowHandle, int id, int minimum, int maximum) {
    wl_js_set_slider_range(id, minimum, maximum);
}

void setSliderPosition(WindowHandle, int id, int position) {
    wl_js_set_slider_position(id, position);
}

int controlId(WindowHandle control) {
    return wl_js_is_control(idOf(control)) != 0 ? idOf(control) : 0;
}

int sliderMinimum(WindowHandle control) {
    return wl_js_slider_value(idOf(control), kMinimum);
}

int sliderMaximum(WindowHandle control) {
    return wl_js_slider_value(idOf(control), kMaximum);
}

int sliderPosition(WindowHandle control) {
    return wl_js_slider_value(idOf(control), kPosition);
}

// The page's icon is its favicon, set in the page itself.
void setSmallIcon(WindowHandle, ModuleHandle, int) {}

void showMessage(WindowHandle, const char* text, const char* caption) {
    wl_js_show_message(text, caption);
}

// A page has no window to close; the dialog is only taken off the page.
void endDialog(WindowHandle) {
    wl_js_close();
}

} // namespace surface
} // namespace wl
