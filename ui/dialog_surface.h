// The window operations the dialog controller needs, and the codes of the
// events it is told of. The program links the Win32 implementation; tests
// link an in-memory one. Controls are addressed by their identifier on the
// dialog, except that the slider handler works on the control that its
// notification carries.
#pragma once

#include "dialog/frequency_entry.h"

namespace wl {

using WindowHandle = void*; // a dialog or a control, opaque here
using ModuleHandle = void*;

// Room for a typed entry and a terminating zero.
constexpr int kEntryBufferSize = kEntryMaxLength + 1;

// Notification and scroll codes, with the values Windows gives them.
constexpr unsigned kBnClicked = 0;
constexpr unsigned kEnKillFocus = 0x0200;
constexpr int kTbLineUp = 0;
constexpr int kTbLineDown = 1;
constexpr int kTbPageUp = 2;
constexpr int kTbPageDown = 3;
constexpr int kTbThumbPosition = 4;
constexpr int kTbThumbTrack = 5;
constexpr int kTbTop = 6;
constexpr int kTbBottom = 7;
constexpr int kTbEndTrack = 8;

namespace surface {

void setText(WindowHandle dialog, int id, const char* text);
// Reads at most kEntryMaxLength characters, always terminated.
void readText(WindowHandle dialog, int id, char (&text)[kEntryBufferSize]);
bool isChecked(WindowHandle dialog, int id);
void setChecked(WindowHandle dialog, int id, bool checked);

void setSliderRange(WindowHandle dialog, int id, int minimum, int maximum);
void setSliderPosition(WindowHandle dialog, int id, int position);
int controlId(WindowHandle control); // 0 for no control
int sliderMinimum(WindowHandle control);
int sliderMaximum(WindowHandle control);
int sliderPosition(WindowHandle control);

void setSmallIcon(WindowHandle dialog, ModuleHandle instance, int iconId);
// A modal box with an OK button and no icon; returns once it is answered.
void showMessage(WindowHandle dialog, const char* text, const char* caption);
void endDialog(WindowHandle dialog);

} // namespace surface
} // namespace wl
