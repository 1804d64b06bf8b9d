// Texts compared and measured at compile time, for the checks of the
// tables that describe the units and the options.
#pragma once

namespace wl {

constexpr int textLength(const char* text) {
    int length = 0;
    while (text[length] != '\0') {
        ++length;
    }
    return length;
}

constexpr bool sameText(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a, ++b;
    }
    return *a == *b;
}

} // namespace wl
