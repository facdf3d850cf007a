#pragma once
// Resource and control ids of the settings page. Plain defines, so that the resource script and
// the code share them.

#define IDD_SETTINGS_PAGE 101
#define IDB_LOGO 103
#define RT_DIALOG_INIT 240

// Left column: printer settings.
#define IDC_PRINTER_FRAME 1031
#define IDC_PRINT_METHOD_LABEL 1028
#define IDC_PRINT_METHOD 1085
#define IDC_MODE_LABEL 1032
#define IDC_MODE 1086
#define IDC_PAPER_SIZE_LABEL 1132
#define IDC_PAPER_SIZE 1092
#define IDC_PAPER_SOURCE_LABEL 1029
#define IDC_PAPER_SOURCE 1091
#define IDC_RESOLUTION_LABEL 1030
#define IDC_RESOLUTION 1090
#define IDC_CHECK_PRINTER_ID 1014
#define IDC_OPEN_DRAWER 1011

// Page-mode settings and the custom paper size.
#define IDC_PAGE_MODE_FRAME 1002
#define IDC_SAVE_PAPER 1009
#define IDC_CUSTOM_PAPER 1003
#define IDC_CUSTOM_WIDTH 1005
#define IDC_WIDTH_BAR 1007
#define IDC_WIDTH_RANGE 1012
#define IDC_CUSTOM_LENGTH 1006
#define IDC_LENGTH_BAR 1008
#define IDC_LENGTH_RANGE 1013

// Right column: the maker's button and the explanations.
#define IDC_MAKER_LINK 1010
#define IDC_PRINT_METHOD_TEXT 1036
#define IDC_MODE_TEXT 1037
#define IDC_PRINTER_ID_TEXT 1038
#define IDC_DRAWER_TEXT 1039

// The page's own string table.
#define IDS_PAPER_SOURCE 1
#define IDS_METHOD_BITMAP 2
#define IDS_METHOD_PRINTER_FONT 3
#define IDS_PAGE_MODE 4
#define IDS_LINE_MODE 5
#define IDS_SAVE_PAPER 6
#define IDS_CHECK_ID 7
#define IDS_NO_CHECK_ID 8
#define IDS_OPEN_DRAWER 9
#define IDS_KEEP_DRAWER_SHUT 10
