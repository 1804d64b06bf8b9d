// What the window must show, and the few steps every suite takes to get it
// there: start the exe, press a key, type into a row, drag the thumb, answer
// the range message. Each check prints what it expected and what it saw.
#pragma once

#include "app_driver.h"
#include "expected_state.h"

#include <string>
#include <vector>

namespace e2e {

// The exe under test, from the command line.
extern std::string g_exe;

std::vector<int> rowsFrom(int fundamental); // N and its harmonics

// Waits, within a bound, for the whole window to read as the core says it
// must for these rows and this unit, then reports every field that differs.
void expectWindow(const App& app, const std::vector<int>& rows, wl::DisplayUnit unit,
                  const std::string& when);

// Starts the exe and brings its window to the front.
bool begin(App& app, const char* what);
void key(const App& app, WORD vk, bool shift = false);
void closeAndExpectZero(App& app, const std::string& how);
// Clicks OK on the range message, which must be up with this text.
void answerRangeMessage(App& app, const std::string& expectedText, const std::string& when);

POINT thumbCentre(const App& app);
// Drags the thumb to `to`, the place that puts it at `position`.
void dragThumb(const App& app, POINT to, int position);
void dragThumbTo(const App& app, bool rightEnd);
model::SliderGeometry sliderGeometry(const App& app);

// Empties the focused box as a person might: End, then Backspace over every
// character.
void clearBox(const App& app, int id);
// Tabs from the slider into row k's box, empties it and types the text.
void typeIntoRow(const App& app, int k, const std::string& text);

} // namespace e2e
