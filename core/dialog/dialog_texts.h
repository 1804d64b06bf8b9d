/* The dialog's own texts: its caption (the product's title), the column
   headings and the row labels. The command-line tool's tables show them
   too, and the resource script includes this header for the template:
   plain defines only. */
#ifndef WAVELENGTH_DIALOG_TEXTS_H
#define WAVELENGTH_DIALOG_TEXTS_H

#define WL_DIALOG_CAPTION "Frequency Wave Length Utility"

#define WL_HEADING_FREQUENCY "frequency"
#define WL_HEADING_FULL "full wave length"
#define WL_HEADING_HALF "1/2 wave length"
#define WL_HEADING_QUARTER "1/4 wave length"
#define WL_ROW_LABEL_1 "N"
#define WL_ROW_LABEL_2 "N * 2"
#define WL_ROW_LABEL_3 "N * 3"
#define WL_ROW_LABEL_4 "N * 4"
#define WL_ROW_LABEL_5 "N * 5"
#define WL_ROW_LABEL_6 "N * 6"
#define WL_ROW_LABEL_7 "N * 7"
#define WL_ROW_LABEL_8 "N * 8"

#endif
