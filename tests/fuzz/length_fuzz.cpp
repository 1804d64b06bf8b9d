// Fuzzes formatLength over every frequency, divisor and unit: the text must
// fit the bound the program holds it to and end in its unit's suffix.
#include "dialog/length_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const std::int32_t frequency = 1 + (data[0] | data[1] << 8) % 24000;
    const int divisor = 1 << (data[2] % 3);
    const int unitIndex = (data[2] / 3) % 5;
    static const char* const suffixes[] = {" ft", " in", " mt", " cm", " msec"};
    const wl::LengthText t =
        wl::formatLength(frequency, divisor, static_cast<wl::DisplayUnit>(unitIndex));
    const std::size_t length = strnlen(t.text, sizeof t.text);
    const std::size_t suffix = std::strlen(suffixes[unitIndex]);
    if (length > 13 || length < suffix + 5 ||
        std::strcmp(t.text + length - suffix, suffixes[unitIndex]) != 0) {
        std::fprintf(stderr, "finding: \"%s\" for %d Hz / %d, unit %d\n", t.text, frequency,
                     divisor, unitIndex);
        std::abort();
    }
    return 0;
}
