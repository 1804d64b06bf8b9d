#include "page_controller.h"

#include "dialog_layout.h"
#include "length_text.h"
#include "number_text.h"
#include "page_controls.h"
#include "page_surface.h"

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
    {IDC_AIR_TEMPERATURE, AirPart::temperature}, {IDC_AIR_HUMIDITY, AirPart::humidity},
    {IDC_AIR_PRESSURE, AirPart::pressure},       {IDC_AIR_SPEED, AirPart::speed},
    {IDC_AIR_SAMPLES, AirPart::samples},
};
struct ScaleToggle {
    int id;
    AirPart part;
    Scale scale;
    const char* suffix; // what the part's text ends in on this scale, as the address writes it
    int partner;        // the pair's other toggle
};
constexpr ScaleToggle kScaleToggles[] = {
    {IDC_AIR_CELSIUS, AirPart::temperature, Scale::celsius, "", IDC_AIR_FAHRENHEIT},
    {IDC_AIR_FAHRENHEIT, AirPart::temperature, Scale::fahrenheit, "F", IDC_AIR_CELSIUS},
    {IDC_AIR_METERS_PER_SECOND, AirPart::speed, Scale::metersPerSecond, "m/s",
     IDC_AIR_FEET_PER_SECOND},
    {IDC_AIR_FEET_PER_SECOND, AirPart::speed, Scale::feetPerSecond, "ft/s",
     IDC_AIR_METERS_PER_SECOND},
};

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

Text copyOf(const char* text, std::size_t length) {
    Text t{};
    std::memcpy(t.text, text, length < sizeof t.text ? length : sizeof t.text - 1);
    return t;
}

// A part's text as its box shows it: the number, without its scale.
Text numberOf(AirPart part, const char* text) {
    ScaledNumber split;
    const char* end = splitPart(part, text, split) ? split.numberEnd : text + std::strlen(text);
    return copyOf(text, static_cast<std::size_t>(end - text));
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

// A part's text from what its box holds: on the scale pressed, unless the
// box names one itself ("68F", "20 c", "1125 ft/s"), written as the address
// writes it ("68F", "20", "1125ft/s").
Text partText(WindowHandle dialog, AirPart part, const char* box) {
    Text t = trimmed(box);
    if (t.text[0] == '\0') {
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

Text wholeText(long value) {
    Text t{};
    TextSink sink = textSink(t.text, sizeof t.text);
    appendIntDigits(sink, static_cast<std::int32_t>(value));
    return t;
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
        controller.onInitShown(dialog); // its rows written once, below
        controller.begin(dialog);
    } else {
        controller.onInit(dialog, setting);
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
    writeSamples();
}

void PageController::onInitShown(WindowHandle dialog) {
    controller.onInitShown(dialog);
    setAir(AirGiven{});
}

Setting PageController::setting() const {
    if (!inRoomAir()) {
        Setting s = controller.setting();
        s.air = air;
        return s;
    }
    Setting s;
    s.row = givenRow;
    s.unit = selectedUnit(dialog());
    std::memcpy(s.given, givenText, sizeof s.given);
    s.air = air;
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
        controller.showSetting(setting);
        writeSamples();
    }
    writeAir();
}

void PageController::onCommand(unsigned id, unsigned code) {
    const int control = static_cast<int>(id);
    if (airBox(control) != nullptr || scaleToggle(control) != nullptr) {
        onAirCommand(control, code);
    } else if (!inRoomAir()) {
        controller.onCommand(id, code);
        writeSamples();
    } else if (code == kBnClicked && toggleIndex(control) >= 0) {
        pressUnit(dialog(), control);
        refresh();
    } else if (code == kEnKillFocus && rowOfFrequencyBox(control) >= 0) {
        acceptGivenEntry(rowOfFrequencyBox(control));
    }
}

void PageController::onScroll(WindowHandle control, int code, int position) {
    if (!inRoomAir()) {
        controller.onScroll(control, code, position);
        writeSamples();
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

// A typed frequency, in a room's air, as the command line takes it: a
// text that is none brings a message and changes nothing; one outside the
// row's range is clamped after the dialog's message. A box left unchanged
// changes nothing either.
void PageController::acceptGivenEntry(int row) {
    char box[kEntryBufferSize];
    surface::readText(dialog(), kRowControls[row].frequency, box);
    const Text text = trimmed(box);
    const double shown = rowsInAir(given, givenRow + 1).frequency[row];
    double value = 0;
    if (std::strcmp(text.text, frequencyText(shown).text) == 0) {
        refresh();
        return;
    }
    if (!readGivenFrequency(text.text, value)) {
        surface::showMessage(dialog(), kNotAFrequency, kRangeCaption);
        refresh();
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
        if (std::strcmp(trimmed(typed).text, numberOf(box->part, air[box->part]).text) == 0) {
            writeAir(); // left unchanged: as it was
            return;
        }
        setAirPart(box->part, partText(dialog(), box->part, typed).text);
    } else if (const ScaleToggle* scale = scaleToggle(id); scale != nullptr && code == kBnClicked) {
        surface::setChecked(dialog(), scale->id, true);
        surface::setChecked(dialog(), scale->partner, false);
        if (air.has(scale->part)) { // the number shown, on this scale
            Text t = numberOf(scale->part, air[scale->part]);
            std::strncat(t.text, scale->suffix, sizeof t.text - std::strlen(t.text) - 1);
            setAirPart(scale->part, t.text);
        }
    }
}

// A part given: a value it does not take, or one the air beside it does
// not hold with, brings a message that names what it takes and changes
// nothing. A speed is the speed itself: it clears the temperature, the
// humidity and the pressure, and any of them clears it.
void PageController::setAirPart(AirPart part, const char* text) {
    AirGiven next = air;
    if (!setPart(next, part, text)) {
        const PartMessage m = partMessage(part, false);
        surface::showMessage(dialog(), m.text, m.caption);
        writeAir();
        return;
    }
    if (text[0] != '\0' && part == AirPart::speed) {
        for (AirPart cleared : {AirPart::temperature, AirPart::humidity, AirPart::pressure}) {
            setPart(next, cleared, "");
        }
    } else if (text[0] != '\0' && part != AirPart::samples) {
        setPart(next, AirPart::speed, "");
    }
    const bool humidLeftOut =
        next.has(AirPart::temperature) &&
        ((next.has(AirPart::humidity) && !inEffect(next, AirPart::humidity)) ||
         (next.has(AirPart::pressure) && !inEffect(next, AirPart::pressure)));
    if (humidLeftOut) {
        const PartMessage m = partMessage(part, true);
        surface::showMessage(dialog(), m.text, m.caption);
        writeAir();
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
        controller.showSetting(dialogSetting(givenRow, stored.value, selectedUnit(dialog())));
    }
    writeAir();
    refresh();
}

void PageController::refresh() {
    if (inRoomAir()) {
        writeRowsInAir();
    }
    writeSamples();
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

// Each length's delay in whole samples, beside its box, when a rate is given.
void PageController::writeSamples() {
    const long rate = sampleRateOf(air);
    surface::showSamples(dialog(), rate != 0);
    if (rate == 0) {
        return;
    }
    const bool room = inRoomAir();
    const RowsInAir rows = rowsInAir(given, givenRow + 1);
    for (int k = 0; k < kRowCount; ++k) {
        for (int c = 0; c < kLengthColumns; ++c) {
            const int divisor = kLengthDivisors[c];
            const double milliseconds = room ? delayMillisecondsInAir(rows.frequency[k], divisor)
                                             : delayMilliseconds(controller.table.row(k), divisor);
            surface::setSamples(dialog(), kRowControls[k].length[c],
                                wholeText(samplesOf(milliseconds, rate)).text);
        }
    }
}

// The air's boxes, their scales and the line that says the air.
void PageController::writeAir() {
    for (const AirBox& box : kAirBoxes) {
        surface::setText(dialog(), box.id, numberOf(box.part, air[box.part]).text);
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

} // namespace wl
