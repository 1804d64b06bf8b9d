// What the page's entry points ask of the surface beside the window
// operations.
#pragma once

namespace wl {
namespace surface {

// Puts the texts written so far on the page: each entry point ends with it.
void sendTexts();

} // namespace surface
} // namespace wl
