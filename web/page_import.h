// A function of the page's script that the program imports: "page".NAME,
// which program.js gives it. Texts go both ways as zero-terminated UTF-8 in
// the program's memory.
#pragma once

#define WL_PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(name)))
