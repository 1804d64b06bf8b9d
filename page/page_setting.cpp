// The page's setting written as its address's text and read back (page_setting.h).
#include "page_setting.h"

#include "dialog/frequency_entry.h"
#include "numbers/number_text.h"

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

// Whether text[0 ... length) is the word.
bool isWord(const char* text, int length, const char* word) {
    int i = 0;
    while (i < length && word[i] != '\0' && text[i] == word[i]) {
        ++i;
    }
    return i == length && word[i] == '\0';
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

// The air's part a name stands for, or -1.
int partNamed(const char* name, int length) {
    for (int i = 0; i < kAirPartCount; ++i) {
        if (isWord(name, length, kAirPartNames[i])) {
            return i;
        }
    }
    return -1;
}

// text[0 ... length) as a terminated text, when it fits.
template <std::size_t size> bool copied(const char* text, int length, char (&out)[size]) {
    if (length < 0 || static_cast<std::size_t>(length) >= size) {
        return false;
    }
    std::memcpy(out, text, static_cast<std::size_t>(length));
    out[length] = '\0';
    return true;
}

bool readUnit(const char* text, int length, DisplayUnit& unit) {
    for (int i = 0; i < kUnitCount; ++i) {
        if (isWord(text, length, kUnits[i].name)) {
            unit = static_cast<DisplayUnit>(i);
            return true;
        }
    }
    return false;
}

} // namespace

Setting settingOf(const HarmonicTable& table, DisplayUnit unit) {
    // A row re-derives itself as what it stored or one less (61 stored in
    // row N * 7 reads 60), so the row and value the table came from are
    // among these.
    Setting setting;
    setting.unit = unit;
    for (int k = 0; k < kRowCount; ++k) {
        for (std::int32_t value = table.row(k); value <= table.row(k) + 1; ++value) {
            setting.row = k;
            setting.value = value;
            if (inRowRange(value, k + 1) && sameRows(tableOf(setting), table)) {
                return setting;
            }
        }
    }
    Setting start; // not a table resync gives
    start.unit = unit;
    return start;
}

bool inRoomAir(const Setting& setting) {
    return airOf(setting.air).model != AirModel::dialog;
}

void writeSetting(const Setting& setting, char (&text)[kSettingTextSize]) {
    TextSink sink = textSink(text, sizeof text);
    appendText(sink, "n");
    if (setting.row > 0) {
        appendIntDigits(sink, setting.row + 1);
    }
    appendText(sink, "=");
    if (inRoomAir(setting)) {
        appendText(sink, setting.given);
    } else {
        appendIntDigits(sink, setting.value);
    }
    appendText(sink, "&");
    appendText(sink, kUnitName);
    appendText(sink, "=");
    appendText(sink, unitOf(setting.unit).name);
    for (int i = 0; i < kAirPartCount; ++i) {
        if (inEffect(setting.air, static_cast<AirPart>(i))) {
            appendText(sink, "&");
            appendText(sink, kAirPartNames[i]);
            appendText(sink, "=");
            appendText(sink, setting.air.part[i]);
        }
    }
    RoomGiven room;
    if (roomOf(setting.room, room)) {
        appendText(sink, "&");
        appendText(sink, kRoomName);
        appendText(sink, "=");
        appendText(sink, roomText(room).text);
        if (setting.room.upToText[0] != '\0') {
            appendText(sink, "&");
            appendText(sink, kUpToName);
            appendText(sink, "=");
            appendText(sink, setting.room.upToText);
        }
    }
}

bool readSetting(const char* text, int length, Setting& setting) {
    if (length < 0 || length >= kSettingTextSize) {
        return false;
    }
    Setting read;
    // The row's part, read once the air is known, and a distance's, once
    // the unit is (a bare number is in its length unit).
    int row = -1;
    char rowValue[kGivenSize] = {};
    // The last two distances given, in order.
    char distanceValues[2][kGivenSize] = {};
    char roomValue[sizeof RoomText{}.text] = {};
    // Pairs name=value with "&" between them, each taken on its own: one
    // that is not a part, or not a value its part takes, is left out, and
    // of a part given twice the last that is one counts.
    for (int at = 0; at <= length; ++at) {
        const int start = at;
        int equals = -1;
        while (at < length && text[at] != '&') {
            if (text[at] == '=' && equals < 0) {
                equals = at;
            }
            ++at;
        }
        if (equals < 0) {
            continue;
        }
        const char* name = text + start;
        const int nameLength = equals - start;
        const char* value = text + equals + 1;
        const int valueLength = at - equals - 1;
        const int named = rowNamed(name, nameLength);
        const int part = partNamed(name, nameLength);
        char given[kGivenSize];
        double frequency = 0;
        if (named >= 0 && copied(value, valueLength, given) &&
            readGivenFrequency(given, frequency)) {
            row = named;
            std::memcpy(rowValue, given, sizeof given);
        } else if (isWord(name, nameLength, kUnitName)) {
            readUnit(value, valueLength, read.unit);
        } else if (part == static_cast<int>(AirPart::distance)) {
            Distance distance;
            if (copied(value, valueLength, given) &&
                readDistance(given, DisplayUnit::meters, distance) != DistanceReading::unreadable) {
                const bool second = distanceValues[0][0] != '\0';
                if (second && distanceValues[1][0] != '\0') {
                    std::memcpy(distanceValues[0], distanceValues[1], sizeof given);
                }
                std::memcpy(distanceValues[second ? 1 : 0], given, sizeof given);
            }
        } else if (part >= 0 && copied(value, valueLength, given)) {
            setPart(read.air, static_cast<AirPart>(part), given);
        } else if (isWord(name, nameLength, kRoomName)) {
            // Read again once the unit is known, in its length if it is bare.
            char room[sizeof roomValue];
            PageRoom check;
            if (copied(value, valueLength, room) && setRoomText(check, room, DisplayUnit::meters)) {
                std::memcpy(roomValue, room, sizeof room);
            }
        } else if (isWord(name, nameLength, kUpToName) && copied(value, valueLength, given)) {
            setRoomBox(read.room, kUpToBox, given, read.unit);
        }
    }
    for (const AirPart part : {AirPart::distance, AirPart::otherDistance}) {
        Distance distance;
        const char* value = distanceValues[part == AirPart::distance ? 0 : 1];
        if (readDistance(value, bareDistanceUnit(read.unit), distance) == DistanceReading::taken) {
            setPart(read.air, read.air.has(AirPart::distance) ? part : AirPart::distance,
                    distanceText(distance).text);
        }
    }
    setRoomText(read.room, roomValue, read.unit);
    // What the air beside a part leaves out is left out too.
    for (int i = 0; i < kAirPartCount; ++i) {
        if (!inEffect(read.air, static_cast<AirPart>(i))) {
            setPart(read.air, static_cast<AirPart>(i), "");
        }
    }
    // The row's frequency: in the dialog's air a whole number in the row's
    // range is what the row stored, and any other is taken as the dialog
    // takes that text typed into the row, clamped into its range (with no
    // message); in a room's air it is clamped as a typed one is.
    if (row >= 0) {
        read.row = row;
        double frequency = 0;
        readGivenFrequency(rowValue, frequency);
        if (inRoomAir(read)) {
            const GivenEntry entry = acceptGiven(frequency, row + 1);
            if (entry.message[0] == '\0') {
                std::memcpy(read.given, rowValue, sizeof rowValue);
            } else {
                read.value = static_cast<std::int32_t>(entry.value);
            }
        } else if (inRowRange(frequency, row + 1) &&
                   frequency == static_cast<std::int32_t>(frequency)) {
            read.value = static_cast<std::int32_t>(frequency);
        } else {
            read.value = acceptText(rowValue, row + 1).value;
        }
    }
    if (inRoomAir(read) && read.given[0] == '\0') { // a whole frequency, as the dialog's
        TextSink sink = textSink(read.given, sizeof read.given);
        appendIntDigits(sink, read.value);
    }
    setting = read;
    return true;
}

} // namespace wl
