// What the page adds to the dialog: the air, the delays, the room (page_controller.h).
#include "page_controller.h"

#include "dialog/length_text.h"
#include "dialog_layout.h"
#include "numbers/number_text.h"
#include "page_controls.h"
#include "page_surface.h"
#include "setting_shown.h"
#include "text/format.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace wl {

namespace {

// The air's boxes, and the toggles that give a part its scale: a pair for
// each part that has one, its first the default.
struct AirBox {
    int id;
    AirPart part;
};
constexpr AirBox kAirBoxes[] = {
    {IDC_AIR_TEMPERATURE, AirPart::temperature},
    {IDC_AIR_HUMIDITY, AirPart::humidity},
    {IDC_AIR_PRESSURE, AirPart::pressure},
    {IDC_AIR_SPEED, AirPart::speed},
    {IDC_AIR_SAMPLES, AirPart::samples},
    {IDC_AIR_DISTANCE, AirPart::distance},
    {IDC_AIR_OTHER_DISTANCE, AirPart::otherDistance},
};
// Each distance's part, the unit beside its box and its delay.
struct DistanceBox {
    AirPart part;
    int unitId, delayId;
};
constexpr DistanceBox kDistanceBoxes[] = {
    {AirPart::distance, IDC_AIR_DISTANCE_UNIT, IDC_AIR_DISTANCE_DELAY},
    {AirPart::otherDistance, IDC_AIR_OTHER_DISTANCE_UNIT, IDC_AIR_OTHER_DISTANCE_DELAY},
};
struct ScaleToggle {
    int id;
    AirPart part;
    Scale scale;
    int partner;                               // the pair's other toggle
    const char* suffix = writtenSuffix(scale); // as the address writes it
};
constexpr ScaleToggle kScaleToggles[] = {
    {IDC_AIR_CELSIUS, AirPart::temperature, Scale::celsius, IDC_AIR_FAHRENHEIT},
    {IDC_AIR_FAHRENHEIT, AirPart::temperature, Scale::fahrenheit, IDC_AIR_CELSIUS},
    {IDC_AIR_METERS_PER_SECOND, AirPart::speed, Scale::metersPerSecond, IDC_AIR_FEET_PER_SECOND},
    {IDC_AIR_FEET_PER_SECOND, AirPart::speed, Scale::feetPerSecond, IDC_AIR_METERS_PER_SECOND},
};

// The room's boxes, in the order of its dimensions, then the limit's.
struct RoomBox {
    int id;
    int unitId; // the unit a length is in, beside it
};
constexpr RoomBox kRoomBoxes[kMaxRoomDimensions + 1] = {
    {IDC_ROOM_LENGTH, IDC_ROOM_LENGTH_UNIT},
    {IDC_ROOM_WIDTH, IDC_ROOM_WIDTH_UNIT},
    {IDC_ROOM_HEIGHT, IDC_ROOM_HEIGHT_UNIT},
    {IDC_ROOM_UP_TO, 0},
};
static_assert(kUpToBox == kMaxRoomDimensions, "the limit's box after the lengths'");

int roomBox(int id) {
    for (int box = 0; box <= kUpToBox; ++box) {
        if (kRoomBoxes[box].id == id) {
            return box;
        }
    }
    return -1;
}

constexpr char kNotAFrequency[] =
    "Frequency must be a decimal number of at most 19 characters, such as 27.5";
static_assert(kEntryMaxLength == 19, "the message names the box's characters");

const AirBox* airBox(int id) {
    for (const AirBox& box : kAirBoxes) {
        if (box.id == id) {
            return &box;
        }
    }
    return nullptr;
}

const ScaleToggle* scaleToggle(int id) {
    for (const ScaleToggle& toggle : kScaleToggles) {
        if (toggle.id == id) {
            return &toggle;
        }
    }
    return nullptr;
}

// A temperature's or a speed's text in its parts, as the command line
// reads it.
bool splitPart(AirPart part, const char* text, ScaledNumber& split) {
    return part == AirPart::temperature ? splitTemperature(text, split)
           : part == AirPart::speed     ? splitSpeed(text, split)
                                        : false;
}

// The scale a part's text is on: the toggle of the scale it names, else
// the pair's first.
const ScaleToggle* scaleOf(AirPart part, const char* text) {
    ScaledNumber split;
    const bool named = splitPart(part, text, split) && split.named;
    const ScaleToggle* first = nullptr;
    for (const ScaleToggle& toggle : kScaleToggles) {
        if (toggle.part != part) {
            continue;
        }
        if (first == nullptr) {
            first = &toggle;
        }
        if (named && toggle.scale == split.scale) {
            return &toggle;
        }
    }
    return first;
}

struct Text {
    char text[kGivenSize + 8];
};

// A text, what fits of it.
Text copyOf(const char* text, std::size_t length) {
    Text t{};
    std::memcpy(t.text, text, length < sizeof t.text ? length : sizeof t.text - 1);
    return t;
}

Text copyOf(const char* text) {
    return copyOf(text, std::strlen(text));
}

// A part's number, without its scale or its unit.
Text numberOf(AirPart part, const char* text) {
    Distance distance;
    if (isDistance(part) &&
        readDistance(text, DisplayUnit::meters, distance) == DistanceReading::taken) {
        return copyOf(distance.number);
    }
    ScaledNumber split;
    const char* end = splitPart(part, text, split) ? split.numberEnd : text + std::strlen(text);
    return copyOf(text, static_cast<std::size_t>(end - text));
}

// A part's text as its box shows it: the number, and a temperature's or a
// speed's scale after it ("68 F", "343 m/s"), so that the box says which
// scale a bare number typed next is on (a distance's unit is shown beside
// its box).
Text boxTextOf(AirPart part, const char* text) {
    Text t = numberOf(part, text);
    ScaledNumber split;
    if (text[0] != '\0' && splitPart(part, text, split)) {
        std::strncat(t.text, " ", sizeof t.text - std::strlen(t.text) - 1);
        std::strncat(t.text, symbolOf(scaleOf(part, text)->scale),
                     sizeof t.text - std::strlen(t.text) - 1);
    }
    return t;
}

// The box's text without the blanks around it.
Text trimmed(const char* text) {
    while (*text == ' ' || *text == '\t') {
        ++text;
    }
    std::size_t length = std::strlen(text);
    while (length > 0 && (text[length - 1] == ' ' || text[length - 1] == '\t')) {
        --length;
    }
    return copyOf(text, length);
}

// A number as phones write it: with a comma for its decimal point (the
// decimal keypad's in many countries), where it has no point.
Text pointed(const char* text) {
    Text t = copyOf(text);
    int commas = 0, points = 0;
    char* comma = nullptr;
    for (char* c = t.text; *c != '\0'; ++c) {
        commas += *c == ',';
        points += *c == '.';
        comma = *c == ',' ? c : comma;
    }
    if (commas == 1 && points == 0) {
        *comma = '.';
    }
    return t;
}

// A part's text from what its box holds, as the address writes it ("20",
// "68F", "1125ft/s", "12m"): the number with a decimal comma read as a
// point, on the scale the box names after it ("68 f", "20C", "343 m/s"),
// else on the one pressed; a distance with its symbol, in the unit shown
// beside its box where it names none.
Text partText(WindowHandle dialog, AirPart part, const char* box, DisplayUnit distanceUnit) {
    Text t = pointed(trimmed(box).text);
    if (t.text[0] == '\0') {
        return t;
    }
    if (isDistance(part)) {
        Distance distance;
        if (readDistance(t.text, distanceUnit, distance) == DistanceReading::taken) {
            t = copyOf(distanceText(distance).text);
        }
        return t;
    }
    ScaledNumber split;
    const bool named = splitPart(part, t.text, split) && split.named;
    const char* suffix = named ? scaleOf(part, t.text)->suffix : "";
    if (named) {
        t = numberOf(part, t.text);
    }
    for (const ScaleToggle& toggle : kScaleToggles) {
        if (!named && toggle.part == part && surface::isChecked(dialog, toggle.id)) {
            suffix = toggle.suffix;
        }
    }
    std::strncat(t.text, suffix, sizeof t.text - std::strlen(t.text) - 1);
    return t;
}

// The scale a temperature is said on in a message: the one of the text
// given, where it is a temperature, else the one its box shows.
Scale temperatureScale(WindowHandle dialog, AirPart part, const char* text) {
    ScaledNumber split;
    if (part == AirPart::temperature && splitTemperature(text, split) && split.named) {
        return split.scale;
    }
    return surface::isChecked(dialog, IDC_AIR_FAHRENHEIT) ? Scale::fahrenheit : Scale::celsius;
}

int nearestWhole(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

bool PageController::inRoomAir() const {
    return settled.model != AirModel::dialog;
}

void PageController::setAir(const AirGiven& parts) {
    air = parts;
    settled = airOf(air);
}

void PageController::onInit(WindowHandle dialog, const Setting& setting) {
    if (wl::inRoomAir(setting)) {
        takeOverShown(controller, dialog); // its rows written once, below
        controller.begin(dialog);
    } else {
        startInSetting(controller, dialog, setting);
    }
    // The scales a box's number starts on.
    for (const ScaleToggle& toggle : kScaleToggles) {
        surface::setChecked(dialog, toggle.id, &toggle == scaleOf(toggle.part, ""));
    }
    if (wl::inRoomAir(setting)) {
        showSetting(setting);
        return;
    }
    setAir(setting.air);
    writeAir();
    writeDelays();
    room = setting.room;
    writeRoom(true);
}

void PageController::onInitShown(WindowHandle dialog) {
    takeOverShown(controller, dialog);
    setAir(AirGiven{});
}

Setting PageController::setting() const {
    if (!inRoomAir()) {
        Setting s = settingShown(controller);
        s.air = air;
        s.room = room;
        return s;
    }
    Setting s;
    s.row = givenRow;
    s.unit = selectedUnit(dialog());
    std::memcpy(s.given, givenText, sizeof s.given);
    s.air = air;
    s.room = room;
    return s;
}

void PageController::showSetting(const Setting& setting) {
    setAir(setting.air);
    if (inRoomAir()) {
        double frequency = 0;
        if (readGivenFrequency(setting.given, frequency)) {
            give(setting.row, frequency, setting.given);
        } else { // none given: the row's stored value
            give(setting.row, setting.value, wholeText(setting.value).text);
        }
        pressUnit(dialog(), kUnitToggles[static_cast<int>(setting.unit)].id);
        refresh();
    } else {
        wl::showSetting(controller, setting);
        writeDelays();
    }
    writeAir();
    room = setting.room;
    writeRoom(true);
}

void PageController::onCommand(unsigned id, unsigned code) {
    const int control = static_cast<int>(id);
    if (airBox(control) != nullptr || scaleToggle(control) != nullptr) {
        onAirCommand(control, code);
    } else if (roomBox(control) >= 0) {
        onRoomCommand(roomBox(control), code);
    } else if (control == IDC_ROOM_MODES) {
        activateMode(static_cast<long>(code));
    } else if (!inRoomAir()) {
        controller.onCommand(id, code);
        writeDelays();
    } else if (code == kBnClicked && toggleIndex(control) >= 0) {
        pressUnit(dialog(), control);
        refresh();
    } else if (code == kEnKillFocus && rowOfFrequencyBox(control) >= 0) {
        acceptGivenEntry(rowOfFrequencyBox(control));
    }
    if (code == kBnClicked && toggleIndex(control) >= 0) {
        writeRoomUnits(); // a bare length is in the unit shown
    }
}

void PageController::onScroll(WindowHandle control, int code, int position) {
    if (!inRoomAir()) {
        controller.onScroll(control, code, position);
        writeDelays();
        return;
    }
    if (surface::controlId(control) != IDC_SLIDER) {
        return;
    }
    if (scrollSets(code)) {
        // A line from a fraction goes to the next whole N below or above it.
        const double n = rowsInAir(given, givenRow + 1).frequency[0];
        const double from = code == kTbLineUp ? std::ceil(n) : std::floor(n);
        const int value = scrolledValue(control, code, position, static_cast<int>(from));
        give(0, value, wholeText(value).text);
    }
    refresh(); // the thumb back at the whole N nearest
}

// A typed frequency, in a room's air, as the command line takes it (with a
// decimal comma as a point): a text that is none brings a message and
// changes nothing, its text kept to be mended; one outside the row's range
// is clamped after the dialog's message. A box left unchanged changes
// nothing either.
void PageController::acceptGivenEntry(int row) {
    char box[kEntryBufferSize];
    const int id = kRowControls[row].frequency;
    surface::readText(dialog(), id, box);
    const Text text = pointed(trimmed(box).text);
    const double shown = rowsInAir(given, givenRow + 1).frequency[row];
    double value = 0;
    if (std::strcmp(text.text, frequencyText(shown).text) == 0) {
        refresh();
        return;
    }
    if (!readGivenFrequency(text.text, value)) {
        surface::keepEntry(dialog(), id);
        surface::showMessage(dialog(), kNotAFrequency, kRangeCaption);
        return;
    }
    const GivenEntry entry = acceptGiven(value, row + 1);
    if (entry.message[0] != '\0') {
        surface::showMessage(dialog(), entry.message, kRangeCaption);
        give(row, entry.value, wholeText(static_cast<long>(entry.value)).text);
    } else {
        // As the tables write it where that reads back the same (27.50 is 27.5).
        const FrequencyText written = frequencyText(value);
        double back = 0;
        const bool same = readGivenFrequency(written.text, back) && back == value;
        give(row, value, same ? written.text : text.text);
    }
    refresh();
}

void PageController::give(int row, double frequency, const char* text) {
    givenRow = row;
    given = frequency;
    TextSink sink = textSink(givenText, sizeof givenText);
    appendText(sink, text);
}

void PageController::onAirCommand(int id, unsigned code) {
    if (const AirBox* box = airBox(id); box != nullptr && code == kEnKillFocus) {
        char typed[kEntryBufferSize];
        surface::readText(dialog(), id, typed);
        const Text text = partText(dialog(), box->part, typed, distanceUnit(box->part));
        if (std::strcmp(text.text, air[box->part]) == 0) { // left unchanged: as it was
            surface::setText(dialog(), id, boxTextOf(box->part, air[box->part]).text);
            if (isDistance(box->part)) {
                writeDistances(sampleRateOf(air)); // its delay, if a refusal cleared it
            }
            return;
        }
        setAirPart(box->part, text.text, id);
    } else if (const ScaleToggle* scale = scaleToggle(id); scale != nullptr && code == kBnClicked) {
        surface::setChecked(dialog(), scale->id, true);
        surface::setChecked(dialog(), scale->partner, false);
        // The value given, on this scale: the text that reads back to the
        // same degrees or speed, so that the air stays as it was.
        const ScaleToggle* current = scaleOf(scale->part, air[scale->part]);
        ScaleText converted;
        if (air.has(scale->part) && current != scale &&
            textOnPartnerScale(current->scale, numberOf(scale->part, air[scale->part]).text,
                               converted)) {
            Text t = copyOf(converted.text);
            std::strncat(t.text, scale->suffix, sizeof t.text - std::strlen(t.text) - 1);
            setAirPart(scale->part, t.text, 0);
        }
    }
}

// A part given (from its box, where box is one): a value it does not take,
// or one the air beside it does not hold with, brings a message that names
// what it takes and changes nothing, the box keeping what was typed into it
// to be mended. A speed is the speed itself: it clears the temperature, the
// humidity and the pressure, and any of them clears it.
void PageController::setAirPart(AirPart part, const char* text, int box) {
    const auto refuse = [&](PartProblem problem) {
        const PartMessage m = partMessage(part, problem, temperatureScale(dialog(), part, text));
        if (box != 0) {
            surface::keepEntry(dialog(), box);
        }
        if (isDistance(part)) {
            clearDelay(part); // no delay beside a distance the box no longer holds
        }
        surface::showMessage(dialog(), m.text, m.caption);
        if (box == 0) {
            writeAir();
        }
    };
    AirGiven next = air;
    if (const PartReading reading = readPart(part, text);
        text[0] != '\0' && reading != PartReading::taken) {
        refuse(reading == PartReading::outOfRange ? PartProblem::outOfRange
                                                  : PartProblem::unreadable);
        return;
    }
    setPart(next, part, text);
    const bool ofTheAir =
        part == AirPart::temperature || part == AirPart::humidity || part == AirPart::pressure;
    if (text[0] != '\0' && part == AirPart::speed) {
        for (AirPart cleared : {AirPart::temperature, AirPart::humidity, AirPart::pressure}) {
            setPart(next, cleared, "");
        }
    } else if (text[0] != '\0' && ofTheAir) {
        setPart(next, AirPart::speed, "");
    }
    const bool humidLeftOut =
        next.has(AirPart::temperature) &&
        ((next.has(AirPart::humidity) && !inEffect(next, AirPart::humidity)) ||
         (next.has(AirPart::pressure) && !inEffect(next, AirPart::pressure)));
    if (humidLeftOut) {
        refuse(PartProblem::outsideHumidRange);
        return;
    }
    const bool wasInRoomAir = inRoomAir();
    const Setting before = setting();
    setAir(next);
    if (!wasInRoomAir && inRoomAir()) {
        // The dialog's table, given as its setting says it.
        give(before.row, before.value, wholeText(before.value).text);
    } else if (wasInRoomAir && !inRoomAir()) {
        // Back to the dialog, which stores the frequency as it stores one typed.
        const EntryResult stored = acceptEntry(static_cast<float>(given), givenRow + 1);
        wl::showSetting(controller, dialogSetting(givenRow, stored.value, selectedUnit(dialog())));
    }
    writeAir();
    refresh();
    writeRoom(); // its modes in the new air
}

// What the table shown is made with, as the tool makes it for the same
// setting: the unit, the air, the sample rate, and whether the cells'
// texts are wanted.
TableKind PageController::shownKind(bool texts) const {
    TableKind kind;
    kind.unit = selectedUnit(dialog());
    kind.air = settled;
    kind.sampleRate = sampleRateOf(air);
    kind.texts = texts;
    return kind;
}

Table PageController::shownTable(const TableKind& kind) const {
    return inRoomAir() ? tableInAir(given, givenRow + 1, kind)
                       : dialogTable(controller.table, kind);
}

namespace {

// A text handed to the page in parts, each full buffer as it fills (a copy,
// a room's listing): the operation that takes a part, and whether the next
// is the first.
struct PageParts {
    WindowHandle dialog;
    void (*send)(WindowHandle dialog, const char* part, bool first, bool last);
    bool first = true;
};

void sendPart(TextBuffer& out) {
    PageParts& parts = *static_cast<PageParts*>(out.to);
    parts.send(parts.dialog, out.text, parts.first, false);
    parts.first = false;
    out.length = 0;
    out.text[0] = '\0';
}

// A text bound for the page in those parts.
TextBuffer partsTo(PageParts& parts) {
    TextBuffer out;
    out.flush = sendPart;
    out.to = &parts;
    return out;
}

// The rest, as the last part.
void sendLast(TextBuffer& out) {
    PageParts& parts = *static_cast<PageParts*>(out.to);
    parts.send(parts.dialog, out.text, parts.first, true);
}

} // namespace

// The table, and beneath it the distances' delays and the room's modes
// where they are given, each as the tool prints it, in one text; the air's
// line once, at the top (in the dialog's air the table has none, the
// others the speed of -c 1130ft/s).
void PageController::copyTable(bool csv) {
    PageParts parts{dialog(), surface::copyText};
    TextBuffer out = partsTo(parts);
    const TableKind kind = shownKind(!csv);
    const Table table = shownTable(kind);
    const char* between = csv ? kCsvLineEnd : "\n";
    if (csv) {
        appendCsvHeading(out, kind);
        appendCsvTable(out, table, kind);
    } else {
        appendAirLine(out, settled);
        appendTextTable(out, table, kind);
    }
    bool airSaid = inRoomAir();
    const char* distances[2];
    int count = 0;
    for (const DistanceBox& box : kDistanceBoxes) {
        Distance distance;
        if (distanceOf(air, box.part, distance)) {
            distances[count++] = air[box.part];
        }
    }
    if (count > 0) {
        DistanceListing delays;
        delays.air = settled;
        delays.sampleRate = sampleRateOf(air);
        delays.texts = distances;
        delays.count = count;
        out.add(between);
        if (csv) {
            appendDistancesCsv(out, delays);
        } else {
            appendDistancesText(out, delays, false, !airSaid);
        }
        airSaid = true;
    }
    if (listing.given.dimensions > 0 && listed > 0) {
        out.add(between);
        appendRoom(out, listing, csv ? kRoomCsv : kRoomText, !airSaid);
    }
    sendLast(out);
}

void PageController::refresh() {
    if (inRoomAir()) {
        writeRowsInAir();
    }
    writeDelays();
}

void PageController::writeRowsInAir() {
    const RowsInAir rows = rowsInAir(given, givenRow + 1);
    const DisplayUnit unit = selectedUnit(dialog());
    const double speed = settled.metersPerSecond;
    surface::setSliderPosition(dialog(), IDC_SLIDER, nearestWhole(rows.frequency[0]));
    for (int k = 0; k < kRowCount; ++k) {
        const RowControls& controls = kRowControls[k];
        surface::setText(dialog(), controls.frequency, frequencyText(rows.frequency[k]).text);
        for (int c = 0; c < kLengthColumns; ++c) {
            const LengthText length =
                formatLengthInAir(speed, rows.frequency[k], kLengthDivisors[c], unit);
            surface::setText(dialog(), controls.length[c], length.text);
        }
    }
}

// The delays: the distances', as the command-line tool writes them, and
// each length's in whole samples, beside its box, when a rate is given.
void PageController::writeDelays() {
    const long rate = sampleRateOf(air);
    writeDistances(rate);
    surface::showSamples(dialog(), rate != 0);
    if (rate == 0) {
        return;
    }
    const Table table = shownTable(shownKind(false));
    for (int k = 0; k < kRowCount; ++k) {
        for (int c = 0; c < kLengthColumns; ++c) {
            surface::setSamples(dialog(), kRowControls[k].length[c],
                                wholeText(table.rows[k].samples[c]).text);
        }
    }
}

// The unit beside a distance's box: its distance's own where one is given,
// else the length unit shown (meters with delays). A number typed without
// a symbol is in it.
DisplayUnit PageController::distanceUnit(AirPart part) const {
    Distance distance;
    return distanceOf(air, part, distance) ? distance.unit
                                           : bareDistanceUnit(selectedUnit(dialog()));
}

namespace {

// "34.964 msec, 1678 samples": a delay as the tool's columns give it.
Text delayText(const DistanceDelay& delay, long rate) {
    Text t{};
    TextSink text = textSink(t.text, sizeof t.text);
    appendText(text, distanceDelayText(delay.milliseconds).text);
    if (rate != 0) {
        appendText(text, ", ");
        appendIntDigits(text, static_cast<std::int32_t>(delay.samples));
        appendText(text, " samples");
    }
    return t;
}

} // namespace

// Beside each distance's box its unit and its delay, and beneath them the
// difference of two, in the page's air (in the dialog's at 1130 ft/s in
// double precision, as the tool works them); and on the line that says
// the air, so that a closed air shows it too, the delay of the one
// ("12 m: 34.964 msec, 1678 samples") or the difference of the two ("12 m
// and 5 m differ by 20.396 msec, 979 samples").
void PageController::writeDistances(long rate) {
    Distance distances[2];
    Text delays[2] = {};
    bool has[2] = {};
    for (int i = 0; i < 2; ++i) {
        const DistanceBox& box = kDistanceBoxes[i];
        surface::setText(dialog(), box.unitId, unitOf(distanceUnit(box.part)).symbol);
        has[i] = distanceOf(air, box.part, distances[i]);
        if (has[i]) {
            delays[i] = delayText(delayOf(distances[i], settled, rate), rate);
        }
        surface::setText(dialog(), box.delayId, delays[i].text);
    }
    Text difference{};
    if (has[0] && has[1]) {
        difference = delayText(delayDifference(distances[0], distances[1], settled, rate), rate);
    }
    surface::setText(dialog(), IDC_AIR_DISTANCE_DIFFERENCE, difference.text);
    char said[96];
    TextSink line = textSink(said, sizeof said);
    for (int i = 0; i < 2; ++i) {
        if (has[i]) {
            appendText(line, i > 0 && has[0] ? " and " : "");
            appendText(line, distanceName(distances[i]).text);
        }
    }
    if (has[0] || has[1]) {
        appendText(line, has[0] && has[1] ? " differ by " : ": ");
        appendText(line, has[0] && has[1] ? difference.text : delays[has[0] ? 0 : 1].text);
    }
    surface::setText(dialog(), IDC_AIR_SAID_DELAY, said);
}

// A refused distance's delay, and the difference, cleared until the box
// holds a distance again.
void PageController::clearDelay(AirPart part) {
    for (const DistanceBox& box : kDistanceBoxes) {
        if (box.part == part) {
            surface::setText(dialog(), box.delayId, "");
        }
    }
    surface::setText(dialog(), IDC_AIR_DISTANCE_DIFFERENCE, "");
}

// The air's boxes, their scales and the line that says the air.
void PageController::writeAir() {
    for (const AirBox& box : kAirBoxes) {
        surface::setText(dialog(), box.id, boxTextOf(box.part, air[box.part]).text);
    }
    for (const ScaleToggle& toggle : kScaleToggles) {
        if (air.has(toggle.part)) {
            surface::setChecked(dialog(), toggle.id,
                                scaleOf(toggle.part, air[toggle.part]) == &toggle);
        }
    }
    if (inRoomAir()) {
        surface::setText(dialog(), IDC_AIR_SAID, airLine(settled).text);
        return;
    }
    char line[160];
    TextSink text = textSink(line, sizeof line);
    appendText(text, "the dialog's speed of sound, ");
    appendIntDigits(text, kDialogFeetPerSecond);
    appendText(text, " ft/s, in single precision with ");
    appendGeneral(text, unitOf(DisplayUnit::meters).dialogPerFoot);
    appendText(text, " m to the foot");
    surface::setText(dialog(), IDC_AIR_SAID, line);
}

// A room's box left: a value it does not take brings a message naming what
// it takes and changes nothing, the box keeping what was typed into it to
// be mended. A box left unchanged changes nothing either.
void PageController::onRoomCommand(int box, unsigned code) {
    if (code != kEnKillFocus) {
        return;
    }
    const int id = kRoomBoxes[box].id;
    char typed[kEntryBufferSize];
    surface::readText(dialog(), id, typed);
    const Text text = pointed(trimmed(typed).text);
    if (std::strcmp(text.text, roomBoxText(room, box).text) == 0) {
        surface::setText(dialog(), id, roomBoxText(room, box).text); // as it was
        return;
    }
    const DisplayUnit unit = selectedUnit(dialog());
    if (const RoomProblem problem = setRoomBox(room, box, text.text, unit);
        problem != RoomProblem::none) {
        const PartMessage m = roomMessage(room, box, unit);
        surface::keepEntry(dialog(), id);
        surface::showMessage(dialog(), m.text, m.caption);
        return;
    }
    writeRoom();
}

// A mode activated: its frequency into row N, as if typed there and left.
void PageController::activateMode(long i) {
    if (i < 0 || i >= listed) {
        return;
    }
    const int box = kRowControls[0].frequency;
    surface::setText(dialog(), box, modeFrequencyText(modes[i].frequency).text);
    onCommand(static_cast<unsigned>(box), kEnKillFocus);
}

// The room's boxes and the unit beside them.
void PageController::writeRoomBoxes() {
    for (int box = 0; box <= kUpToBox; ++box) {
        surface::setText(dialog(), kRoomBoxes[box].id, roomBoxText(room, box).text);
    }
    writeRoomUnits();
}

void PageController::writeRoomUnits() {
    for (int box = 0; box < kUpToBox; ++box) {
        surface::setText(dialog(), kRoomBoxes[box].unitId,
                         unitOf(boxUnit(room, box, selectedUnit(dialog()))).symbol);
    }
}

// The room's boxes, the line that says it, and its modes in the page's air
// (the dialog's as -c 1130ft/s gives it), as the command-line tool lists
// them: at most kPageListedModes of them, the lowest, to a whole hertz;
// the line says how many there are. To the page, a line for each mode
// ("M", its frequency, its indices, its kind) and each band ("B", its name,
// edges, count and whether it holds fewer than the band below), after the
// highest frequency listed and whether the room is opened to show them,
// as a setting's is ("U").
void PageController::writeRoom(bool opened) {
    writeRoomBoxes();
    listing = RoomListing{};
    listed = 0;
    if (!roomOf(room, listing.given)) {
        surface::setText(dialog(), IDC_ROOM_SAID, "");
        surface::showRoom(dialog(), "", true, true);
        return;
    }
    listing.air = settled;
    const Room& shape = listing.given.room;
    const double speed = roomMetersPerSecond(settled);
    const long total = countModes(shape, speed, room.upTo, kMaxListedModes);
    const long fitting = total <= kPageListedModes
                             ? static_cast<long>(room.upTo)
                             : highestWholeFitting(shape, speed, room.upTo, kPageListedModes);
    TextBuffer said;
    appendRoomName(said, listing.given);
    said.add(total > kMaxListedModes ? ": more than " : ": ");
    appendModeCount(said, total > kMaxListedModes ? kMaxListedModes : total, room.upTo);
    if (total > kPageListedModes) {
        // As the tool says of a room it does not list: which limit fits.
        const long byTool = total <= kMaxListedModes
                                ? 0
                                : highestWholeFitting(shape, speed, room.upTo, kMaxListedModes);
        if (fitting == 0) {
            said.add("; listed here none: more than ");
            appendWhole(said, kPageListedModes);
            said.add(" from 1 Hz");
        } else {
            listing.upTo = static_cast<double>(fitting);
            listRoom(listing, modes, kPageListedModes, bands);
            listed = listing.count;
            said.add("; listed here the ");
            appendWhole(said, listed);
            said.add(" up to ");
            appendShortest(said, listing.upTo);
            said.add(" Hz");
        }
        if (total <= kMaxListedModes) {
            said.add(", and by the command-line tool all");
        } else if (byTool > 0) {
            said.add(", and by the command-line tool those up to ");
            appendWhole(said, byTool);
            said.add(" Hz");
        } else {
            said.add(", nor by the command-line tool from 1 Hz");
        }
    } else {
        listing.upTo = room.upTo;
        listRoom(listing, modes, kPageListedModes, bands);
        listed = listing.count;
    }
    surface::setText(dialog(), IDC_ROOM_SAID, said.text);
    if (listed == 0) {
        surface::showRoom(dialog(), "", true, true); // nothing to list or draw
        return;
    }

    PageParts parts{dialog(), surface::showRoom};
    TextBuffer part = partsTo(parts);
    part.add("U\t");
    appendShortest(part, listing.upTo);
    part.add(opened ? "\t1\n" : "\t0\n");
    for (long i = 0; i < listed; ++i) {
        const RoomMode& mode = modes[i];
        part.add("M\t");
        part.add(modeFrequencyText(mode.frequency).text);
        part.add("\t");
        appendModeOrder(part, mode, listing.given.dimensions, " ");
        part.add("\t");
        part.add(kModeKindNames[static_cast<int>(kindOf(mode))]);
        part.add("\n");
    }
    for (int b = 0; b < listing.bandCount; ++b) {
        const ModeBand& band = bands[b];
        part.add("B\t");
        part.add(bandName(band.number).text);
        for (double edge : {band.low, band.high}) {
            part.add("\t");
            appendShortest(part, edge);
        }
        part.add("\t");
        appendWhole(part, band.modes);
        part.add(band.fewerThanBelow ? "\t1\n" : "\t0\n");
    }
    sendLast(part);
}

} // namespace wl
