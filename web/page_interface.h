// What the program and the page's script give each other, in one list: the
// operations the module imports from the page ("page".NAME, which
// program.js gives it) and the entry points it exports to it. web_surface.cpp
// declares the imports from here and web_main.cpp the exports; the build
// (make_page/page_interface.py) reads the list, trims the module to it and
// checks program.js and the page's scripts against it. Texts go both ways as
// zero-terminated UTF-8 in the program's memory; set_texts gives count of
// them one after another (size bytes in all), for the controls ids[0...].
#pragma once

#include "page_setting.h"

#include <cstdint>

#define WL_PAGE_IMPORTS(X)                                                                         \
    X(set_texts, void, (const std::int32_t* ids, int count, const char* texts, int size))          \
    X(read_text, void, (int id, char* text, int size))                                             \
    X(is_checked, int, (int id))                                                                   \
    X(set_checked, void, (int id, int checked))                                                    \
    X(set_slider_range, void, (int id, int minimum, int maximum))                                  \
    X(set_slider_position, void, (int id, int position))                                           \
    X(slider_value, int, (int id, int which))                                                      \
    X(is_control, int, (int id))                                                                   \
    X(show_message, void, (const char* text, const char* caption))                                 \
    X(keep_entry, void, (int id))                                                                  \
    X(write_address, void, (const char* text))                                                     \
    X(show_samples, void, (int shown))                                                             \
    X(set_samples, void, (int id, const char* text))                                               \
    X(copy_text, void, (const char* part, int ends))                                               \
    X(show_room, void, (const char* part, int ends))                                               \
    X(shortest_text, void, (double value, char* text, int size))

// A text the page hands the program (the address's fragment): it writes what
// fits into text, then calls the entry point with the text's whole length.
struct PageText {
    std::int32_t size;
    char text[wl::kSettingTextSize];
};

// Where the program's stack is put aside while the range message waits
// (Asyncify's data: where the saved stack starts and ends, then the stack).
struct SavedStack {
    std::int32_t start;
    std::int32_t end;
    alignas(16) unsigned char stack[4096];
};

#define WL_PAGE_EXPORTS(X)                                                                         \
    X(init, void, (int shown, int fragmentLength))                                                 \
    X(address, void, (int fragmentLength))                                                         \
    X(command, void, (int id, int code))                                                           \
    X(scroll, void, (int id, int code, int position))                                              \
    X(copy, void, (int csv))                                                                       \
    X(page_text, PageText*, ())                                                                    \
    X(saved_stack, SavedStack*, ())

// Each as a C function wl_page_NAME (imported) or wl_NAME (exported).
#define WL_DECLARE_IMPORT(name, result, parameters)                                                \
    extern "C" __attribute__((import_module("page"), import_name(#name)))                          \
    result wl_page_##name parameters;
#define WL_DECLARE_EXPORT(name, result, parameters)                                                \
    extern "C" __attribute__((export_name(#name))) result wl_##name parameters;
