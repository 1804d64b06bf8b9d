// The formats the command-line tool prints in and the page copies in, each
// described once: its name, what --help says of it, whether its tables
// carry the dialog's texts, and its writers of a run of tables, of the
// distances and of a room's listing. A new format is its entry here and its
// writers, one for each listing; --help, the completion, the manual page
// and the tests follow.
#pragma once

#include "text/distance_text.h"
#include "text/room_text.h"
#include "text/table_text.h"

namespace wl {

enum class TextFormat { text, csv, markdown, json, jsonLines };

// Each format's writers, beside the others of their listing: of a run of
// tables (table_text.cpp), of the distances (distance_text.cpp) and of a
// room's modes (room_text.cpp).
extern const TableWriter kTablesText, kTablesCsv, kTablesMarkdown, kTablesJson, kTablesJsonLines;
extern const DistancesWriter kDistancesText, kDistancesCsv, kDistancesMarkdown, kDistancesJson,
    kDistancesJsonLines;
extern const RoomWriter kRoomText, kRoomCsv, kRoomMarkdown, kRoomJson, kRoomJsonLines;

struct Format {
    TextFormat format;
    const char* name; // as --format takes it
    const char* says; // what it writes, where its name does not say it; or null
    bool texts;       // whether the tables carry the dialog's texts, not only numbers
    const TableWriter* tables;
    const DistancesWriter* distances;
    const RoomWriter* room;
};

// In the order --help lists them, each at its format's index.
inline constexpr Format kFormats[] = {
    {TextFormat::text, "text", nullptr, true, &kTablesText, &kDistancesText, &kRoomText},
    {TextFormat::csv, "csv", nullptr, false, &kTablesCsv, &kDistancesCsv, &kRoomCsv},
    {TextFormat::markdown, "markdown", nullptr, true, &kTablesMarkdown, &kDistancesMarkdown,
     &kRoomMarkdown},
    {TextFormat::json, "json", "an array of tables", false, &kTablesJson, &kDistancesJson,
     &kRoomJson},
    {TextFormat::jsonLines, "jsonl", "a table a line", false, &kTablesJsonLines,
     &kDistancesJsonLines, &kRoomJsonLines},
};
constexpr int kFormatCount = sizeof kFormats / sizeof kFormats[0];

constexpr bool formatsAtTheirIndex() {
    for (int i = 0; i < kFormatCount; ++i) {
        if (static_cast<int>(kFormats[i].format) != i) {
            return false;
        }
    }
    return true;
}
static_assert(formatsAtTheirIndex(), "each format described at its index, once");

constexpr const Format& formatOf(TextFormat format) {
    return kFormats[static_cast<int>(format)];
}

} // namespace wl
