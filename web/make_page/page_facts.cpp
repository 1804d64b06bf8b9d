// Writes what the page's build and the tests take from the program's headers,
// as JSON: the event codes, the sample rates offered and the samples'
// headings, the length of a typed entry, the longest length text the dialog
// writes (and each unit's longest, the dialog's and an air's), the block of identifiers kept for
// the page's own toggles, the program's interface with the page, and the units with their toggles.
// The generators read this file, not the C++.
//
//     page_facts OUT.json
#include "air/air.h"
#include "dialog/frequency_entry.h"
#include "dialog/harmonic_table.h"
#include "dialog/length_text.h"
#include "dialog_layout.h"
#include "dialog_surface.h"
#include "page_interface.h"

#include <cstdio>
#include <cstring>

namespace {

using namespace wl;

// A JSON string of a text with nothing to escape but quotes and backslashes.
void writeString(std::FILE* out, const char* text) {
    std::fputc('"', out);
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '"' || *c == '\\') {
            std::fputc('\\', out);
        }
        std::fputc(*c, out);
    }
    std::fputc('"', out);
}

struct NamedCode {
    const char* name; // as the page's script calls it: kCodes.NAME
    long long value;
};
// The notification and scroll codes of dialog_surface.h.
constexpr NamedCode kCodes[] = {
    {"bnClicked", kBnClicked},
    {"enKillFocus", kEnKillFocus},
    {"tbLineUp", kTbLineUp},
    {"tbLineDown", kTbLineDown},
    {"tbPageUp", kTbPageUp},
    {"tbPageDown", kTbPageDown},
    {"tbThumbPosition", kTbThumbPosition},
    {"tbThumbTrack", kTbThumbTrack},
    {"tbTop", kTbTop},
    {"tbBottom", kTbBottom},
    {"tbEndTrack", kTbEndTrack},
};

#define WL_NAME_OF(name, result, parameters) #name,
constexpr const char* kImports[] = {WL_PAGE_IMPORTS(WL_NAME_OF)};
constexpr const char* kExports[] = {WL_PAGE_EXPORTS(WL_NAME_OF)};
#undef WL_NAME_OF

template <int N> void writeNames(std::FILE* out, const char* key, const char* const (&names)[N]) {
    std::fprintf(out, "  \"%s\": [", key);
    for (int i = 0; i < N; ++i) {
        std::fputs(i == 0 ? "" : ", ", out);
        writeString(out, names[i]);
    }
    std::fputs("],\n", out);
}

// The longest text of any length box of the dialog's in the unit (the
// first of that length).
LengthText longestDialogText(DisplayUnit unit) {
    LengthText longest{};
    for (std::int32_t f = 1; f <= kMaxFundamental * kRowCount; ++f) {
        for (const LengthText& cell : formatRowLengths(f, unit).column) {
            if (std::strlen(cell.text) > std::strlen(longest.text)) {
                longest = cell;
            }
        }
    }
    return longest;
}

// The same, in any unit.
int longestDialogLength() {
    std::size_t longest = 0;
    for (const Unit& u : kUnits) {
        const std::size_t length = std::strlen(longestDialogText(u.unit).text);
        longest = length > longest ? length : longest;
    }
    return static_cast<int>(longest);
}

void writeFacts(std::FILE* out) {
    std::fputs("{\n  \"codes\": {", out);
    bool first = true;
    for (const NamedCode& code : kCodes) {
        std::fprintf(out, "%s\"%s\": %lld", first ? "" : ", ", code.name, code.value);
        first = false;
    }
    std::fputs("},\n  \"sampleRates\": [", out);
    first = true;
    for (long rate : kOfferedSampleRates) {
        std::fprintf(out, "%s%ld", first ? "" : ", ", rate);
        first = false;
    }
    std::fputs("],\n", out);
    writeNames(out, "sampleHeadings", kSampleHeadings);
    std::fprintf(out, "  \"entryMaxLength\": %d,\n", kEntryMaxLength);
    std::fprintf(out, "  \"longestDialogLength\": %d,\n", longestDialogLength());
    std::fprintf(out, "  \"pageToggleBlock\": [%d, %d],\n", kPageToggleFirst, kPageToggleLast);
    writeNames(out, "imports", kImports);
    writeNames(out, "exports", kExports);
    std::fputs("  \"units\": [\n", out);
    for (int i = 0; i < kUnitCount; ++i) {
        const Unit& u = kUnits[i];
        std::fputs("    {\"name\": ", out);
        writeString(out, u.name);
        std::fputs(", \"symbol\": ", out);
        writeString(out, u.symbol);
        std::fputs(", \"suffix\": ", out);
        writeString(out, u.suffix);
        std::fputs(", \"toggle\": ", out);
        writeString(out, u.toggle);
        // Its longest texts: the dialog's, and a room's air's (the lowest
        // frequency's full wave at the fastest speed).
        std::fputs(", \"longestDialogText\": ", out);
        writeString(out, longestDialogText(u.unit).text);
        std::fputs(", \"longestAirText\": ", out);
        writeString(out, formatLengthInAir(kMaxMetersPerSecond, 1, 1, u.unit).text);
        std::fprintf(out, ", \"toggleId\": %d, \"inDialog\": %s, \"isDelay\": %s}%s\n",
                     kUnitToggles[i].id, dialogToggleOf(u.unit) != 0 ? "true" : "false",
                     u.isDelay ? "true" : "false", i + 1 < kUnitCount ? "," : "");
    }
    std::fputs("  ]\n}\n", out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: page_facts OUT.json\n", stderr);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    writeFacts(out);
    return std::fclose(out) == 0 ? 0 : 1;
}
