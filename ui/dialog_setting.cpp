#include "dialog_setting.h"

#include "dialog_controller.h"
#include "dialog_layout.h"
#include "frequency_entry.h"
#include "number_text.h"

#include <cstring>
#include <initializer_list>

namespace wl {

namespace {

constexpr char kUnitName[] = "unit";

bool sameRows(const HarmonicTable& a, const HarmonicTable& b) {
    for (int k = 0; k < kRowCount; ++k) {
        if (a.row(k) != b.row(k)) {
            return false;
        }
    }
    return true;
}

bool inRange(int row, std::int64_t value) {
    const int m = row + 1;
    return value >= kMinFundamental * m && value <= kMaxFundamental * m;
}

// "n", "n2" ... "n8": the row a name stands for, or -1.
int rowNamed(const char* name, int length) {
    if (length == 1 && name[0] == 'n') {
        return 0;
    }
    if (length == 2 && name[0] == 'n' && name[1] >= '2' && name[1] <= '8') {
        return name[1] - '1';
    }
    return -1;
}

// A whole number in a row's range, in plain digits (no sign, no leading 0).
bool readValue(const char* text, int length, int row, std::int32_t& value) {
    if (length < 1 || length > 5 || text[0] < '1' || text[0] > '9') {
        return false;
    }
    std::int64_t parsed = 0;
    for (int i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        parsed = parsed * 10 + (text[i] - '0');
    }
    if (!inRange(row, parsed)) {
        return false;
    }
    value = static_cast<std::int32_t>(parsed);
    return true;
}

bool readUnit(const char* text, int length, DisplayUnit& unit) {
    for (int i = 0; i < kUnitCount; ++i) {
        if (static_cast<int>(std::strlen(kUnitNames[i])) == length &&
            std::strncmp(text, kUnitNames[i], static_cast<std::size_t>(length)) == 0) {
            unit = static_cast<DisplayUnit>(i);
            return true;
        }
    }
    return false;
}

} // namespace

HarmonicTable tableOf(const Setting& setting) {
    HarmonicTable table;
    table.initialise();
    table.setRow(setting.row, setting.value);
    table.resync();
    return table;
}

Setting settingOf(const HarmonicTable& table, DisplayUnit unit) {
    // A row re-derives itself as what it stored or one less (61 stored in
    // row N * 7 reads 60), so the row and value the table came from are
    // among these.
    Setting setting;
    setting.unit = unit;
    for (int k = 0; k < kRowCount; ++k) {
        for (std::int64_t value : {std::int64_t{table.row(k)}, std::int64_t{table.row(k)} + 1}) {
            if (!inRange(k, value)) {
                continue;
            }
            setting.row = k;
            setting.value = static_cast<std::int32_t>(value);
            if (sameRows(tableOf(setting), table)) {
                return setting;
            }
        }
    }
    return Setting{0, 100, unit}; // not a table resync gives
}

void writeSetting(const Setting& setting, char (&text)[kSettingTextSize]) {
    TextSink sink = textSink(text, sizeof text);
    appendText(sink, "n");
    if (setting.row > 0) {
        appendIntDigits(sink, setting.row + 1);
    }
    appendText(sink, "=");
    appendIntDigits(sink, setting.value);
    appendText(sink, "&");
    appendText(sink, kUnitName);
    appendText(sink, "=");
    appendText(sink, kUnitNames[static_cast<int>(setting.unit)]);
}

bool readSetting(const char* text, int length, Setting& setting) {
    if (length < 0 || length >= kSettingTextSize) {
        return false;
    }
    Setting read;
    bool haveRow = false, haveUnit = false;
    for (int at = 0; at < length;) {
        const char* pair = text + at;
        int end = at;
        while (end < length && text[end] != '&') {
            ++end;
        }
        const int pairLength = end - at;
        const char* equals = static_cast<const char*>(std::memchr(pair, '=', pairLength));
        if (equals == nullptr) {
            return false;
        }
        const int nameLength = static_cast<int>(equals - pair);
        const char* value = equals + 1;
        const int valueLength = pairLength - nameLength - 1;
        const int row = rowNamed(pair, nameLength);
        if (row >= 0) {
            if (haveRow || !readValue(value, valueLength, row, read.value)) {
                return false;
            }
            read.row = row;
            haveRow = true;
        } else if (nameLength == 4 && std::strncmp(pair, kUnitName, 4) == 0) {
            if (haveUnit || !readUnit(value, valueLength, read.unit)) {
                return false;
            }
            haveUnit = true;
        } else {
            return false;
        }
        at = end + 1;
        if (end + 1 == length && end < length) { // a trailing "&"
            return false;
        }
    }
    setting = read;
    return true;
}

Setting DialogController::setting() const {
    return settingOf(table, selectedUnit(dialog));
}

void DialogController::showSetting(const Setting& setting) {
    table = tableOf(setting);
    for (const UnitToggle& toggle : kUnitToggles) {
        surface::setChecked(dialog, toggle.id, toggle.unit == setting.unit);
    }
    refresh();
}

} // namespace wl
