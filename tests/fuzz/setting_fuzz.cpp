// Fuzzes the reading of a page's address: any text is read part by part (or
// refused as too long) without fault, and a setting read is one the page
// would write itself, which reads back the same, air and all, and gives a
// table in its rows' ranges.
#include "page_setting.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    wl::Setting setting;
    const char* text = reinterpret_cast<const char*>(data);
    if (!wl::readSetting(text, static_cast<int>(size), setting)) {
        return 0;
    }
    char written[wl::kSettingTextSize];
    wl::writeSetting(setting, written);
    wl::Setting again;
    const bool read = wl::readSetting(written, static_cast<int>(std::strlen(written)), again);
    char rewritten[wl::kSettingTextSize];
    wl::writeSetting(again, rewritten);
    const wl::HarmonicTable table = wl::tableOf(setting);
    bool inRange = true;
    for (int k = 0; k < wl::kRowCount; ++k) {
        inRange &= table.row(k) >= k + 1 && table.row(k) <= 3000 * (k + 1);
    }
    if (!read || again.row != setting.row || again.value != setting.value ||
        again.unit != setting.unit || std::strcmp(written, rewritten) != 0 || !inRange) {
        std::fprintf(stderr, "finding: \"%.*s\" read as \"%s\"\n", static_cast<int>(size), text,
                     written);
        std::abort();
    }
    return 0;
}
