// The client core library's console dialog font: the face and size every control of a client
// page is drawn in. The user may set them under the console's settings key "Display"
// (CoreUserSettings.h): "Dialog font" (REG_SZ, the face name) and "Dialog font size" (DWORD,
// points). A face that is empty or longer than a LOGFONTW holds, or a size outside 1..72
// points, is ignored and the default stands: "MS Shell Dlg", 8 points.
#pragma once

#include "platform/win32/Fonts.h"

inline constexpr const WCHAR* kDialogFontValue = _T("Dialog font");
inline constexpr const WCHAR* kDialogFontSizeValue = _T("Dialog font size");
inline constexpr const WCHAR* kDefaultDialogFontFace = _T("MS Shell Dlg");
inline constexpr DWORD kDefaultDialogFontPoints = 8;

// The height a LOGFONTW gives for a size in points on a 96-dpi screen: the negative character
// height in pixels, points * 96 / 72 rounded to the nearest pixel (8 points -> -11).
LONG CoreFontHeightForPoints(DWORD points);

// Fills *font with the console dialog font: zero-filled, then face, height, FW_NORMAL and
// DEFAULT_CHARSET. Returns 0; non-zero for a null font.
int CoreGetConsoleDialogFont(LOGFONTW* font);
