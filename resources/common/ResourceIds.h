// The numbers of the dialog templates, menus, icons and controls of the resource libraries
// HKRUMNSS.DLL and HKRUNMRI.DLL, shared by their resource scripts and by the code that shows
// them. Plain #defines, so the resource compiler reads this file as well as C++ does.
//
// Labels and group boxes that nothing refers to carry IDC_STATIC.
#pragma once

#define IDC_STATIC (-1)

// --- HKRUMNSS.DLL --------------------------------------------------------------------------

// Active sessions dialog: template, its menu bar (same number) and the dialog's large icon.
#define IDD_ACTIVE_SESSIONS 108
#define IDR_ACTIVE_SESSIONS_MENU 108
#define IDI_ACTIVE_SESSIONS 9004
#define IDC_SESSION_LIST 10219
#define IDC_SESSION_HEADER 10220
#define ID_SESSION_END 32804
#define ID_SESSION_CLOSE 32805
#define ID_SESSION_HELP 32806
#define ID_SESSION_END_SELECTED 32807

// File share page.
#define IDD_FILE_SHARE_PAGE 10140
#define IDC_FILE_SHARE_NAME 10149
#define IDC_FILE_SHARE_PERMISSION 10150
#define IDC_FILE_SHARE_PATH 10151
#define IDC_FILE_SHARE_BROWSE 10152
#define IDC_FILE_SHARE_DESCRIPTION 10153
#define IDC_FILE_SHARE_NO_MAXIMUM 10170
#define IDC_FILE_SHARE_AT_MOST 10171
#define IDC_FILE_SHARE_MAX_USERS 10172
#define IDC_FILE_SHARE_INFORMATION 10175

// Print share page.
#define IDD_PRINT_SHARE_PAGE 10141
#define IDC_PRINT_SHARE_QUEUE_NAME 10156
#define IDC_PRINT_SHARE_QUEUE_LIBRARY 10158
#define IDC_PRINT_SHARE_QUEUE_BROWSE 10159
#define IDC_PRINT_SHARE_PRINTER_TEXT 10161
#define IDC_PRINT_SHARE_PRINT_TYPE 10163
#define IDC_PRINT_SHARE_DESCRIPTION 10165
#define IDC_PRINT_SHARE_FILE_BROWSE 10166
#define IDC_PRINT_SHARE_FILE_LIBRARY 10167
#define IDC_PRINT_SHARE_FILE_LIBRARY_LABEL 10168
#define IDC_PRINT_SHARE_NAME 10173
#define IDC_PRINT_SHARE_INFORMATION 10176
#define IDC_PRINT_SHARE_FILE_NAME_LABEL 10178
#define IDC_PRINT_SHARE_FILE_NAME 10179
#define IDC_PRINT_SHARE_OPTION 10218

// Printer file browse dialog. Its Help button is the standard IDHELP (9).
#define IDD_PRINTER_FILE_BROWSE 10143
#define IDC_PRINTER_FILE_LIBRARY 10180
#define IDC_PRINTER_FILE_LIST 10183
#define IDC_PRINTER_FILE_FILL 10185
#define IDC_PRINTER_FILE_NAME 10201

// Text conversion page.
#define IDD_TEXT_CONVERSION_PAGE 10144
#define IDC_CONVERSION_ON 10186
#define IDC_CONVERSION_CCSID_LABEL 10187
#define IDC_CONVERSION_CCSID_TEXT 10188
#define IDC_CONVERSION_EXTENSION_LABEL 10189
#define IDC_CONVERSION_EXTENSION 10190
#define IDC_CONVERSION_ADD 10191
#define IDC_CONVERSION_REMOVE 10192
#define IDC_CONVERSION_EXTENSION_LIST 10193
#define IDC_CONVERSION_CHOOSE_CCSID 10194
#define IDC_CONVERSION_CCSID_ENTRY_LABEL 10195
#define IDC_CONVERSION_CCSID_ENTRY 10196
#define IDC_CONVERSION_OPTION_1 10202
#define IDC_CONVERSION_OPTION_2 10203

// Output queue pick of the program-call helpers: the print share page's output queue browse
// shows it while HKRUMNSS.DLL is the module's resource source.
#define IDD_OUTPUT_QUEUE_PICK 10300
#define IDC_OUTPUT_QUEUE_LIBRARY 10301
#define IDC_OUTPUT_QUEUE_NAME 10302
#define IDC_OUTPUT_QUEUE_FILL 10303
#define IDC_OUTPUT_QUEUE_LIST 10304
// Its texts: the title (%1 system), the list refused (%1 library, %2 the host's reason),
// nothing found, and the headings of its three columns.
#define IDS_OUTPUT_QUEUE_TITLE 10305
#define IDS_OUTPUT_QUEUE_CANNOT_LIST 10306
#define IDS_OUTPUT_QUEUE_NONE_FOUND 10307
#define IDS_OUTPUT_QUEUE_NAME_HEADING 10308
#define IDS_OUTPUT_QUEUE_LIBRARY_HEADING 10309
#define IDS_OUTPUT_QUEUE_DESCRIPTION_HEADING 10310

// --- HKRUNMRI.DLL --------------------------------------------------------------------------
// The console common library's dialogs, shown while the pages make HKRUNMRI.DLL the module's
// resource source: the path browse of the file share page and the CCSID selection of the text
// conversion page.

#define IDD_PATH_BROWSE 4950
#define IDC_PATH_BROWSE_LIST 4951
#define IDC_PATH_BROWSE_PATH 4952
// Its texts: the host cannot be reached (%1 system, %2 reason), a directory the host does not
// have (%1 path, %2 system), a typed text that is no path (%1 text, %2 separator), and the
// heading of the list's column.
#define IDS_PATH_BROWSE_UNREACHABLE 4953
#define IDS_PATH_BROWSE_NOT_FOUND 4954
#define IDS_PATH_BROWSE_NOT_A_PATH 4955
#define IDS_PATH_BROWSE_NAME_HEADING 4956

#define IDD_CCSID_SELECTION 4960
#define IDC_CCSID_SELECTION_LIST 4961
