// An in-memory dialog that behaves like the real controls where the
// controller relies on them: texts read back at most 19 characters,
// auto-check toggles, a slider that keeps its range and clamps its position,
// message boxes that are recorded and answered, and the page's address and
// its own controls (page_controls.h).
#pragma once

#include "dialog_controller.h"
#include "template_facts.h"

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace wl {

struct FakeControl {
    int id = 0;
    std::string text;
    bool checked = false;
    int minimum = 0, maximum = 100, position = 0; // a new trackbar's defaults

    bool operator==(const FakeControl& o) const {
        return id == o.id && text == o.text && checked == o.checked && minimum == o.minimum &&
               maximum == o.maximum && position == o.position;
    }
};

struct FakeMessage {
    std::string text, caption;
    int kept = 0; // the box that keeps its text to be mended, if any
};

struct FakeDialog {
    std::map<int, FakeControl> controls;
    std::vector<FakeMessage> messages;
    int keeping = 0; // the box the next message keeps
    // Runs while a message box is up, as the platform's modal loop would.
    std::function<void()> whileMessageShown;
    std::string address;                    // the page's fragment, without "#"
    std::vector<std::string> addressWrites; // what was written to it, in order
    bool samplesShown = false;
    std::map<int, std::string> samples; // beside each length box, by its identifier
    std::string copied;                 // what was last put on the clipboard
    std::string room;                   // the room's list as last shown
    int smallIcon = 0;
    ModuleHandle iconModule = nullptr;
    bool ended = false;
    int quitCode = -1;

    FakeDialog();
    WindowHandle handle() { return this; }
    FakeControl& control(int id);
    WindowHandle controlHandle(int id) { return &control(id); }
};

// Where a slider's position can be: within its range.
int clampToRange(const FakeControl& slider, int position);

// What a person does, through a controller (the dialog's, or the page's
// around it), as the real window reports it.
template <class Controller> struct UserOf {
    FakeDialog& dialog;
    Controller& controller;

    void click(int toggleId) { // the auto-check flips, then BN_CLICKED
        FakeControl& toggle = dialog.control(toggleId);
        toggle.checked = !toggle.checked;
        controller.onCommand(static_cast<unsigned>(toggleId), kBnClicked);
    }
    void typeAndLeave(int boxId, const std::string& text) {
        dialog.control(boxId).text = text;
        controller.onCommand(static_cast<unsigned>(boxId), kEnKillFocus);
    }
    void scroll(int code, int position = 0) {
        controller.onScroll(dialog.controlHandle(IDC_SLIDER), code, position);
    }
    void dragTo(int position) { // track to a position, then end the track
        FakeControl& slider = dialog.control(IDC_SLIDER);
        slider.position = clampToRange(slider, position);
        scroll(kTbThumbTrack, slider.position);
        scroll(kTbThumbPosition, slider.position);
        scroll(kTbEndTrack);
    }
};
using FakeUser = UserOf<DialogController>;

// One of the events a person makes on the dialog, picked by what and
// shaped by value: a drag, a click on a toggle, or a frequency typed into a
// row and left (with the fraction after it, if one is given).
template <class Controller>
void userEvent(UserOf<Controller>& user, std::mt19937::result_type what,
               std::mt19937::result_type value, const char* fraction = "") {
    switch (what % 3) {
    case 0:
        user.dragTo(1 + static_cast<int>(value % 3000));
        break;
    case 1:
        user.click(kUnitToggles[value % kUnitCount].id);
        break;
    default: {
        const int k = static_cast<int>(value % kRowCount);
        user.typeAndLeave(kRowControls[k].frequency,
                          std::to_string(value / kRowCount % (3000 * (k + 1) + 1)) + fraction);
    }
    }
}

} // namespace wl
