/* Resource and control identifiers, shared by wavelength.rc and the code.
   Plain defines only: the resource compiler reads this file too. */
#ifndef WAVELENGTH_RESOURCE_H
#define WAVELENGTH_RESOURCE_H

#define IDD_MAIN 101
#define IDI_MAIN 102

#define IDC_STATIC (-1)
#define IDC_SLIDER 1000

/* One frequency box and three length boxes (full, half, quarter wave) per
   row; the row with multiplier m is N * m. */
#define IDC_FULL_1 1001
#define IDC_HALF_1 1002
#define IDC_QUARTER_1 1003
#define IDC_FREQ_1 1004
#define IDC_FREQ_2 1005
#define IDC_FULL_2 1006
#define IDC_HALF_2 1007
#define IDC_QUARTER_2 1008
#define IDC_FREQ_3 1009
#define IDC_FULL_3 1010
#define IDC_HALF_3 1011
#define IDC_QUARTER_3 1012
#define IDC_FREQ_4 1013
#define IDC_FULL_4 1014
#define IDC_HALF_4 1015
#define IDC_QUARTER_4 1016

#define IDC_FEET 1017
#define IDC_INCHES 1018
#define IDC_METERS 1019
#define IDC_CENTIMETERS 1020

#define IDC_FREQ_5 1021
#define IDC_FULL_5 1022
#define IDC_HALF_5 1023
#define IDC_QUARTER_5 1024
#define IDC_FREQ_6 1025
#define IDC_FULL_6 1026
#define IDC_HALF_6 1027
#define IDC_QUARTER_6 1028
#define IDC_FREQ_7 1029
#define IDC_FULL_7 1030
#define IDC_HALF_7 1031
#define IDC_QUARTER_7 1032
#define IDC_FREQ_8 1033
#define IDC_FULL_8 1034
#define IDC_HALF_8 1035
#define IDC_QUARTER_8 1036

#define IDC_DELAY 1037

#endif
