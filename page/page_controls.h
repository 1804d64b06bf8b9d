/* The page's own controls, beneath the dialog: the room's air, the
   delays' sample rate and a room's modes. The exe has none of them. Plain
   defines, as resource.h's: the page's build reads them too, to write them
   into the page's markup. */
#ifndef WAVELENGTH_PAGE_CONTROLS_H
#define WAVELENGTH_PAGE_CONTROLS_H

#define IDC_AIR_TEMPERATURE 1101
#define IDC_AIR_CELSIUS 1102
#define IDC_AIR_FAHRENHEIT 1103
#define IDC_AIR_HUMIDITY 1104
#define IDC_AIR_PRESSURE 1105
#define IDC_AIR_SPEED 1106
#define IDC_AIR_METERS_PER_SECOND 1107
#define IDC_AIR_FEET_PER_SECOND 1108
#define IDC_AIR_SAMPLES 1109
/* The line that says the air the lengths are worked in. */
#define IDC_AIR_SAID 1110
/* A distance, the unit it is read in when it names none, and its delay;
   another, and the difference of their delays; and what the line that
   says the air says of them. */
#define IDC_AIR_DISTANCE 1111
#define IDC_AIR_DISTANCE_UNIT 1112
#define IDC_AIR_DISTANCE_DELAY 1113
#define IDC_AIR_OTHER_DISTANCE 1114
#define IDC_AIR_OTHER_DISTANCE_UNIT 1115
#define IDC_AIR_OTHER_DISTANCE_DELAY 1116
#define IDC_AIR_DISTANCE_DIFFERENCE 1117
#define IDC_AIR_SAID_DELAY 1118
/* The room beneath the air: its lengths' boxes, the unit beside each, the
   highest mode listed, the line that says the room, and its modes, of
   which a command with the code i activates mode i. */
#define IDC_ROOM_LENGTH 1131
#define IDC_ROOM_WIDTH 1132
#define IDC_ROOM_HEIGHT 1133
#define IDC_ROOM_LENGTH_UNIT 1134
#define IDC_ROOM_WIDTH_UNIT 1135
#define IDC_ROOM_HEIGHT_UNIT 1136
#define IDC_ROOM_UP_TO 1137
#define IDC_ROOM_SAID 1138
#define IDC_ROOM_MODES 1139

#endif
