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
    const int unitIndex = (data[2] / 3) % wl::kUnitCount;
    const wl::Unit& unit = wl::kUnits[unitIndex];
    const wl::LengthText t = wl::formatLength(frequency, divisor, unit.unit);
    const std::size_t length = strnlen(t.text, sizeof t.text);
    const std::size_t suffix = std::strlen(unit.suffix);
    // At most as long as "1000.000 msec", the longest the dialog writes: a
    // number, a space and the unit's suffix.
    if (length > 13 || length < suffix + 6 || t.text[length - suffix - 1] != ' ' ||
        std::strcmp(t.text + length - suffix, unit.suffix) != 0) {
        std::fprintf(stderr, "finding: \"%s\" for %d Hz / %d, unit %d\n", t.text, frequency,
                     divisor, unitIndex);
        std::abort();
    }
    return 0;
}
