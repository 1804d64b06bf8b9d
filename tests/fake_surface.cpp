// The in-memory dialog the controller's tests drive (fake_surface.h).
#include "fake_surface.h"

#include "page_controls.h"
#include "page_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace wl {

FakeDialog::FakeDialog() {
    for (int id = kFirstControlId; id <= kLastControlId; ++id) {
        controls[id].id = id;
    }
    // The page's own: a toggle for every unit, the air's, a distance's and
    // the room's.
    for (const UnitToggle& toggle : kUnitToggles) {
        controls[toggle.id].id = toggle.id;
    }
    for (int id = IDC_AIR_TEMPERATURE; id <= IDC_AIR_SAID_DELAY; ++id) {
        controls[id].id = id;
    }
    for (int id = IDC_ROOM_LENGTH; id <= IDC_ROOM_SAID; ++id) {
        controls[id].id = id;
    }
}

FakeControl& FakeDialog::control(int id) {
    auto found = controls.find(id);
    if (found == controls.end()) {
        ADD_FAILURE_AT(__FILE__, __LINE__);
        static FakeControl none;
        return none;
    }
    return found->second;
}

namespace {

FakeDialog& dialogOf(WindowHandle dialog) {
    return *static_cast<FakeDialog*>(dialog);
}
FakeControl& controlOf(WindowHandle control) {
    return *static_cast<FakeControl*>(control);
}

} // namespace

int clampToRange(const FakeControl& slider, int position) {
    return std::min(std::max(position, slider.minimum), slider.maximum);
}

namespace surface {

void setText(WindowHandle dialog, int id, const char* text) {
    dialogOf(dialog).control(id).text = text;
}

void readText(WindowHandle dialog, int id, char (&text)[kEntryBufferSize]) {
    const std::string& shown = dialogOf(dialog).control(id).text;
    const std::size_t n = std::min(shown.size(), sizeof text - 1);
    std::memcpy(text, shown.data(), n);
    text[n] = '\0';
}

bool isChecked(WindowHandle dialog, int id) {
    return dialogOf(dialog).control(id).checked;
}
void setChecked(WindowHandle dialog, int id, bool checked) {
    dialogOf(dialog).control(id).checked = checked;
}

void setSliderRange(WindowHandle dialog, int id, int minimum, int maximum) {
    FakeControl& slider = dialogOf(dialog).control(id);
    slider.minimum = minimum;
    slider.maximum = maximum;
    slider.position = clampToRange(slider, slider.position);
}

void setSliderPosition(WindowHandle dialog, int id, int position) {
    FakeControl& slider = dialogOf(dialog).control(id);
    slider.position = clampToRange(slider, position);
}

int controlId(WindowHandle control) {
    return control ? controlOf(control).id : 0;
}
int sliderMinimum(WindowHandle control) {
    return controlOf(control).minimum;
}
int sliderMaximum(WindowHandle control) {
    return controlOf(control).maximum;
}
int sliderPosition(WindowHandle control) {
    return controlOf(control).position;
}

void setSmallIcon(WindowHandle dialog, ModuleHandle instance, int iconId) {
    dialogOf(dialog).smallIcon = iconId;
    dialogOf(dialog).iconModule = instance;
}

void showMessage(WindowHandle dialog, const char* text, const char* caption) {
    FakeDialog& d = dialogOf(dialog);
    d.messages.push_back({text, caption, d.keeping});
    d.keeping = 0;
    if (d.whileMessageShown) {
        auto pending = std::move(d.whileMessageShown);
        d.whileMessageShown = nullptr;
        pending();
    }
}

void endDialog(WindowHandle dialog) {
    dialogOf(dialog).ended = true;
    dialogOf(dialog).quitCode = 0;
}

void keepEntry(WindowHandle dialog, int id) {
    dialogOf(dialog).keeping = id;
}

void writeAddress(WindowHandle dialog, const char* text) {
    dialogOf(dialog).address = text;
    dialogOf(dialog).addressWrites.push_back(text);
}

void showSamples(WindowHandle dialog, bool shown) {
    dialogOf(dialog).samplesShown = shown;
}

void setSamples(WindowHandle dialog, int lengthId, const char* text) {
    dialogOf(dialog).samples[lengthId] = text;
}

void copyText(WindowHandle dialog, const char* part, bool first, bool) {
    std::string& copied = dialogOf(dialog).copied;
    copied = (first ? "" : copied) + part;
}

void showRoom(WindowHandle dialog, const char* part, bool first, bool) {
    std::string& room = dialogOf(dialog).room;
    room = (first ? "" : room) + part;
}

} // namespace surface

} // namespace wl
