// The window operations only the page has, beside those of dialog_surface.h.
#pragma once

#include "dialog_surface.h"

namespace wl {
namespace surface {

// The box whose value the message about to be shown refuses: it keeps its
// text, and takes the focus back with its text selected once the message
// is answered, so that the value can be mended.
void keepEntry(WindowHandle dialog, int id);
// The address: a new fragment, written with no new history entry.
void writeAddress(WindowHandle dialog, const char* text);
// Whether the length boxes show their delays in samples beside them, and
// the text beside the box of that identifier.
void showSamples(WindowHandle dialog, bool shown);
void setSamples(WindowHandle dialog, int lengthId, const char* text);
// A text for the clipboard, from a press that asked for it, in parts: the
// first part starts it afresh, the last ends it.
void copyText(WindowHandle dialog, const char* part, bool first, bool last);
// The room's modes and bands, as lines of fields between tabs, in parts:
// the first part starts the list afresh (an empty one: no room), the last
// ends it.
void showRoom(WindowHandle dialog, const char* part, bool first, bool last);

} // namespace surface
} // namespace wl
