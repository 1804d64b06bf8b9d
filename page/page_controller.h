// What the page adds to the dialog: the room's air beneath it, the rows
// worked in that air as the command-line tool works them, the delays in
// whole samples, and a room's modes, any of which row N takes. In the dialog's air every event of
// the dialog's is the dialog controller's, so that the page is the dialog; in a room's air the rows
// hold the frequency given, fractions too, with the tool's clamps and messages, and the slider
// shows the whole N nearest.
#pragma once

#include "dialog_controller.h"
#include "page_air.h"
#include "page_room.h"
#include "page_setting.h"
#include "text/table_text.h"

namespace wl {

class PageController {
  public:
    explicit PageController(DialogController& dialogController) : controller(dialogController) {}

    // Starts in the setting, writing every control once.
    void onInit(WindowHandle dialog, const Setting& setting);
    // Starts in the start state, which the page shows already, writing nothing.
    void onInitShown(WindowHandle dialog);
    void onCommand(unsigned id, unsigned code);
    void onScroll(WindowHandle control, int code, int position);

    // The table shown, as the command-line tool prints it for the same
    // setting (its text, or its CSV), and beneath it the distances' delays
    // and the room's modes where they are given, to the clipboard.
    void copyTable(bool csv);

    Setting setting() const;
    void showSetting(const Setting& setting);
    WindowHandle dialog() const { return controller.dialog; }

  private:
    bool inRoomAir() const;
    TableKind shownKind(bool texts) const;
    Table shownTable(const TableKind& kind) const;
    void setAir(const AirGiven& parts);
    void onAirCommand(int id, unsigned code);
    void setAirPart(AirPart part, const char* text, int box);
    void acceptGivenEntry(int row);
    void give(int row, double frequency, const char* text);
    void refresh();
    void writeRowsInAir();
    void writeDelays();
    void writeDistances(long rate);
    void clearDelay(AirPart part);
    DisplayUnit distanceUnit(AirPart part) const;
    void writeAir();
    void onRoomCommand(int box, unsigned code);
    void activateMode(long i);
    void writeRoom(bool opened = false);
    void writeRoomBoxes();
    void writeRoomUnits();

    DialogController& controller;
    AirGiven air;
    Air settled; // what the air's parts give
    // In a room's air: the row a frequency was given in, the frequency and
    // its text, as the address keeps it.
    int givenRow = 0;
    double given = kStartFrequency;
    char givenText[kGivenSize] = {};
    // The room beneath, the modes it lists and their bands.
    PageRoom room;
    RoomListing listing;
    RoomMode modes[kPageListedModes] = {};
    ModeBand bands[kMaxModeBands] = {};
    long listed = 0;
};

} // namespace wl
