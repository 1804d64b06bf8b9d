// The exe's soak: the model's events by real input, the window checked after each.
#include "soak.h"

#include "dialog_layout.h"
#include "expectations.h"
#include "suites.h"

#include <algorithm>

namespace e2e {

namespace {

// What the window shows. Reading every box costs a message each, so the
// lengths are read only when the rest matches one of the expected states.
model::Shown shownBy(const App& app, const std::vector<model::Outcome>* outcomes = nullptr) {
    model::Shown seen;
    for (int k = 0; k < wl::kRowCount; ++k) {
        seen.freq[k] = app.text(wl::kRowControls[k].frequency);
    }
    seen.slider = app.sliderPosition();
    for (int i = 0; i < wl::kUnitCount; ++i) {
        seen.pressed[i] = app.checked(wl::kUnitToggles[i].id);
    }
    seen.focus = app.focusedId();
    if (outcomes != nullptr &&
        std::none_of(outcomes->begin(), outcomes->end(), [&](const model::Outcome& o) {
            model::Shown e = o.state.shown();
            std::copy(&e.length[0][0], &e.length[0][0] + 3 * wl::kRowCount, &seen.length[0][0]);
            return e == seen;
        })) {
        for (auto& row : seen.length) {
            for (auto& cell : row) {
                cell.clear();
            }
        }
        return seen; // not yet: no need to read the lengths
    }
    for (int k = 0; k < wl::kRowCount; ++k) {
        for (int c = 0; c < wl::kLengthColumns; ++c) {
            seen.length[k][c] = app.text(wl::kRowControls[k].length[c]);
        }
    }
    return seen;
}

WORD virtualKey(model::Key key) {
    static const WORD keys[] = {VK_TAB, VK_LEFT,  VK_RIGHT, VK_UP,     VK_DOWN,   VK_HOME,
                                VK_END, VK_PRIOR, VK_NEXT,  VK_RETURN, VK_ESCAPE, VK_SPACE};
    return keys[static_cast<int>(key)];
}

} // namespace

bool Soak::run(int events) {
    model::EventSource source{&random_, sliderGeometry(app_).width, {}};
    for (event_ = 1; event_ <= events; ++event_) {
        bringToFront(app_.dialog());
        for (const model::Action& action : model::nextEvent(state_, source)) {
            if (!perform(action)) {
                return false;
            }
        }
    }
    return true;
}

bool Soak::replay(const std::vector<model::Action>& actions, std::FILE* record) {
    for (const model::Action& action : actions) {
        ++event_;
        bringToFront(app_.dialog());
        if (!perform(action)) {
            return false;
        }
        std::fprintf(record, "%s\n", model::recordLine(lastSeen_).c_str());
    }
    return true;
}

bool Soak::perform(model::Action action) {
    ++actions_;
    switch (action.kind) {
    case model::Action::Kind::key: {
        const WORD vk = virtualKey(action.key);
        const bool shift = action.shift;
        std::vector<model::Outcome> outcomes = model::outcomesOf(state_, action);
        const std::size_t withShift = outcomes.size();
        if (action.key == model::Key::tab && shift) {
            // Wine re-reads the keyboard from X when its window takes the X
            // focus, which can clear a Shift that SendInput holds before the
            // Tab arrives: a plain Tab's outcome is accepted too, and counted.
            model::Action plain = action;
            plain.shift = false;
            for (const model::Outcome& lost : model::outcomesOf(state_, plain)) {
                outcomes.push_back(lost);
            }
        }
        std::size_t taken = 0;
        if (!step(
                model::toLine(action) + " on " + std::to_string(state_.focus), outcomes,
                [=] { pressKey(vk, false, shift); }, &taken)) {
            return false;
        }
        shiftLost_ += taken >= withShift;
        return true;
    }
    case model::Action::Kind::click: {
        const int id = action.control;
        return step(model::toLine(action), model::outcomesOf(state_, action),
                    [&] { clickControl(app_.item(id)); });
    }
    case model::Action::Kind::drag:
    case model::Action::Kind::dragTo: {
        const model::SliderGeometry geometry = sliderGeometry(app_);
        RECT slider{};
        GetWindowRect(app_.item(IDC_SLIDER), &slider);
        const POINT from = thumbCentre(app_);
        if (action.kind == model::Action::Kind::dragTo) {
            action.dragX = model::sliderXFor(geometry, action.dragPosition);
        }
        action.dragPosition = model::sliderPositionAt(geometry, action.dragX);
        const POINT to{slider.left + action.dragX, from.y};
        return step(model::toLine(action), model::outcomesOf(state_, action),
                    [&] { dragThumb(app_, to, action.dragPosition); });
    }
    case model::Action::Kind::type: {
        const int id = action.control;
        const std::string text = action.text;
        return step("type " + quote(text) + " into " + std::to_string(id),
                    model::outcomesOf(state_, action), [&] {
                        // Wine can drop a Shift just pressed when its window takes
                        // the X focus: what did not arrive as typed is typed again.
                        for (int attempt = 0; attempt < 3; ++attempt) {
                            clearBox(app_, id);
                            typeText(text);
                            app_.settle();
                            if (app_.text(id) == text) {
                                break;
                            }
                        }
                    });
    }
    }
    return false;
}

template <class Input>
bool Soak::step(const std::string& what, const std::vector<model::Outcome>& outcomes, Input input,
                std::size_t* takenIndex) {
    input();
    app_.settle();
    const std::string& message = outcomes.front().message;
    MessageBoxSeen box;
    if (!message.empty()) {
        if (!waitUntil(
                [&] { return (box = app_.messageBox(wl::kRangeCaption)).window != nullptr; })) {
            log_.push_back({what, "the range message " + quote(message), "none"});
            report("", "");
            return false;
        }
        if (box.text != message) {
            log_.push_back({what, "the range message " + quote(message), quote(box.text)});
            report("", "");
            return false;
        }
        // A click made while Wine is still placing the new box can miss it:
        // a person clicks OK again.
        bool gone = false;
        for (int attempt = 0; attempt < 3 && !gone; ++attempt) {
            bringToFront(box.window);
            clickControl(GetDlgItem(box.window, IDOK));
            gone = waitUntil([&] { return !IsWindow(box.window); }, 2000);
        }
        if (!gone) {
            log_.push_back({what, "the range message gone after OK", "it still up"});
            report("", "");
            return false;
        }
        app_.settle();
    } else if ((box = app_.messageBox(wl::kRangeCaption)).window != nullptr) {
        log_.push_back({what, "no range message", quote(box.text)});
        report("", "");
        return false;
    }
    model::Shown seen;
    std::size_t taken = outcomes.size();
    waitUntil(
        [&] {
            const DWORD before = GetTickCount();
            seen = shownBy(app_, &outcomes);
            lookMs_ += GetTickCount() - before;
            for (std::size_t i = 0; i < outcomes.size(); ++i) {
                if (outcomes[i].state.shown() == seen) {
                    taken = i;
                    return true;
                }
            }
            return false;
        },
        3000);
    const model::Shown expected = outcomes.front().state.shown();
    log_.push_back({what, model::oneLine(expected), model::oneLine(seen)});
    if (log_.size() > 6) {
        log_.pop_front();
    }
    if (taken == outcomes.size() || !app_.alive()) {
        seen = shownBy(app_); // all of it, for the report
        std::string others;
        for (std::size_t i = 1; i < outcomes.size(); ++i) {
            others += "  or else: " + model::oneLine(outcomes[i].state.shown()) + "\n";
        }
        report(model::sideBySide(expected, seen) + others, app_.alive() ? "" : "the process ended");
        return false;
    }
    state_ = outcomes[taken].state;
    lastSeen_ = seen;
    if (!message.empty() && taken == 1) {
        ++otherOrder_;
    }
    if (takenIndex != nullptr) {
        *takenIndex = taken;
    }
    return true;
}

void Soak::report(const std::string& table, const std::string& problem) {
    std::printf("soak seed %u, event %d; the last actions (expected | shown):\n", seed_, event_);
    for (const SoakLog& entry : log_) {
        std::printf("  %s\n    expected %s\n    shown    %s\n", entry.what.c_str(),
                    entry.expected.c_str(), entry.seen.c_str());
    }
    std::printf("%s", table.c_str());
    fail("soak seed " + std::to_string(seed_) + ", event " + std::to_string(event_) + " (" +
             log_.back().what + ")",
         "the window to show the expected state", problem.empty() ? "it differ" : problem);
    std::printf("replay with: e2e soak EXE %u %d\n", seed_, event_);
}

void soak(unsigned seed, int events) {
    App app;
    std::printf("-- soak: seed %u, %d events\n", seed, events);
    if (!begin(app, "soak")) {
        return;
    }
    const DWORD started = GetTickCount();
    Soak soak(app, seed);
    if (soak.run(events)) {
        std::printf("soak: %d events (%d actions) in %.0f s (%.1f s of it reading the window), the"
                    " window showed the expected state after each; %d range messages came with"
                    " the receiving box's own submission first; %d Shift+Tab arrived without"
                    " Shift\n",
                    events, soak.actions(), (GetTickCount() - started) / 1000.0,
                    soak.lookMs() / 1000.0, soak.otherOrder(), soak.shiftLost());
    }
}

} // namespace e2e
