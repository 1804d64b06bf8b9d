// Texts compared and measured, at compile time too, for the checks of the
// tables that describe the units and the options, and for reading a unit's
// word.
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

constexpr char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The same text but for the case of its ASCII letters ("FT", "Ft", "ft").
constexpr bool sameTextInAnyCase(const char* a, const char* b) {
    while (*a != '\0' && asciiLower(*a) == asciiLower(*b)) {
        ++a, ++b;
    }
    return *a == *b;
}

} // namespace wl
