// The option table's texts with their names filled in (option_text.h).
#include "option_text.h"

#include <cstdio>
#include <cstring>

namespace cli {

namespace {

// Appends to an OptionText, cutting what does not fit.
struct Builder {
    OptionText out{};
    std::size_t at = 0;

    void add(const char* text, std::size_t length) {
        const std::size_t room = sizeof out.text - 1 - at;
        length = length < room ? length : room;
        std::memcpy(out.text + at, text, length);
        at += length;
        out.text[at] = '\0';
    }
    void add(const char* text) { add(text, std::strlen(text)); }
    void number(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", value);
        add(text);
    }
    void hundredths(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", value);
        add(text);
    }
    void range(double minimum, double maximum) {
        number(minimum);
        add(" to ");
        number(maximum);
    }
    // A value's name, `bold` in the manual page.
    void name(const char* text, Said said) {
        add(said == Said::manual ? "`" : "");
        add(text);
        add(said == Said::manual ? "`" : "");
    }
    // ", " between the items of a list, and the last word before its last.
    void separator(int i, int count, const char* last) {
        if (i > 0) {
            add(i + 1 < count ? ", " : last);
        }
    }
};

// "feet (default), inches, ... or delay": each name, with its note and
// whether it is the default.
void addValues(Builder& b, const ValueNames& names, Said said) {
    for (int i = 0; i < names.count; ++i) {
        b.separator(i, names.count, " or ");
        b.name(names.name(i), said);
        const char* note = names.note != nullptr ? names.note(i) : nullptr;
        const bool isDefault = i == names.byDefault;
        if (isDefault || note != nullptr) {
            b.add(" (");
            b.add(isDefault ? (said == Said::manual ? "the default" : "default") : "");
            b.add(isDefault && note != nullptr ? ", " : "");
            b.add(note != nullptr ? note : "");
            b.add(")");
        }
    }
}

// "ft, in, m, cm, ms", or in the manual page "`ft`, ... and `ms`".
void addSymbols(Builder& b, const ValueNames& names, Said said) {
    for (int i = 0; i < names.count; ++i) {
        b.separator(i, names.count, said == Said::manual ? " and " : ", ");
        b.name(names.symbol(i), said);
    }
}

// The lengths' symbols, "ft, in, m or cm" (the distances'), or their names,
// "feet, inches, meters (metres) or centimeters (centimetres)".
void addLengths(Builder& b, Said said, bool names) {
    int lengths = 0;
    for (const wl::Unit& u : wl::kUnits) {
        lengths += !u.isDelay;
    }
    int i = 0;
    for (const wl::Unit& u : wl::kUnits) {
        if (u.isDelay) {
            continue;
        }
        b.separator(i++, lengths, " or ");
        b.name(names ? u.name : u.symbol, said);
        if (names && u.spelt != nullptr) {
            b.add(" (");
            b.name(u.spelt, said);
            b.add(")");
        }
    }
}

void fill(Builder& b, const char* text, const OptionEntry* entry, Said said) {
    for (const char* c = text; *c != '\0'; ++c) {
        const char* end = *c == '{' ? std::strchr(c, '}') : nullptr;
        if (end == nullptr) {
            b.add(c, 1);
            continue;
        }
        const auto is = [&](const char* name) {
            return std::strncmp(c + 1, name, static_cast<std::size_t>(end - c - 1)) == 0 &&
                   std::strlen(name) == static_cast<std::size_t>(end - c - 1);
        };
        if (entry != nullptr && is("range")) {
            b.range(entry->minimum, entry->maximum);
        } else if (entry != nullptr && is("default")) {
            b.number(entry->byDefault);
        } else if (is("box")) {
            b.number(wl::kEntryMaxLength);
        } else if (is("start")) {
            b.number(wl::kStartFrequency);
        } else if (is("dialog-speed")) {
            b.number(wl::kDialogFeetPerSecond);
        } else if (is("dialog-foot")) {
            b.number(static_cast<double>(wl::unitOf(wl::DisplayUnit::meters).dialogPerFoot));
        } else if (is("foot")) {
            b.number(wl::kMetersPerFoot);
        } else if (is("dialog-si-speed")) {
            b.number(wl::kDialogMetersPerSecond);
        } else if (is("one-hertz-inches")) {
            b.add(wl::formatRowLengths(1, wl::DisplayUnit::inches).column[0].text);
        } else if (is("max-distance-feet")) {
            b.number(wl::kMaxDistanceMeters / wl::kMetersPerFoot);
        } else if (is("max-modes")) {
            char count[24];
            std::snprintf(count, sizeof count, "%ld", wl::kMaxListedModes);
            b.add(count);
        } else if (is("humid")) {
            b.range(wl::kHumidMinCelsius, wl::kHumidMaxCelsius);
        } else if (is("humid-pressure")) {
            b.range(wl::kHumidMinKilopascals, wl::kHumidMaxKilopascals);
        } else if (is("dry-20")) {
            b.hundredths(wl::dryAirSpeed(20));
        } else if (is("humid-20")) {
            b.hundredths(wl::humidAirSpeed(20, 0, wl::kStandardKilopascals));
        } else if (is("unit-default")) {
            b.add(wl::unitOf(Options{}.unit).name);
        } else if (is("lengths")) {
            addLengths(b, said, false);
        } else if (is("length-names")) {
            addLengths(b, said, true);
        } else if (is("symbols") && entry != nullptr && entry->names != nullptr &&
                   entry->names->symbol != nullptr) {
            addSymbols(b, *entry->names, said);
        } else {
            b.add(c, static_cast<std::size_t>(end - c + 1)); // not a name: as it is
        }
        c = end;
    }
}

} // namespace

OptionText filled(const char* text, const OptionEntry* entry) {
    Builder b;
    fill(b, text, entry, Said::help);
    return b.out;
}

OptionText takesText(const OptionEntry& entry) {
    if (entry.names == nullptr) {
        return filled(entry.takes, &entry);
    }
    // "feet (ft), inches (in), ... or delay (ms)"
    Builder b;
    const ValueNames& names = *entry.names;
    for (int i = 0; i < names.count; ++i) {
        b.separator(i, names.count, " or ");
        b.add(names.name(i));
        if (names.symbol != nullptr) {
            b.add(" (");
            b.add(names.symbol(i));
            b.add(")");
        }
    }
    return b.out;
}

OptionText optionText(const OptionEntry& entry, Said said) {
    Builder b;
    if (entry.names != nullptr) {
        addValues(b, *entry.names, said);
        if (said == Said::help && entry.names->symbol != nullptr) {
            b.add(", or their symbols ");
            addSymbols(b, *entry.names, said);
        }
    }
    fill(b, said == Said::help ? entry.help : entry.manual, &entry, said);
    return b.out;
}

} // namespace cli
