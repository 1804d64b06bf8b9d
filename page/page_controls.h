/* The page's own controls, beneath the dialog: the room's air and the
   delays' sample rate. The exe has none of them. Plain defines, as
   resource.h's: the page's build reads them too, to write them into the
   page's markup. */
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
/* A distance, the unit it is read in when it names none, and its delay. */
#define IDC_AIR_DISTANCE 1111
#define IDC_AIR_DISTANCE_UNIT 1112
#define IDC_AIR_DISTANCE_DELAY 1113

#endif
