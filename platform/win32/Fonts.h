// Fonts as GDI objects: a logical font made from a LOGFONTW, the stock fonts, and their
// release. Windows hand fonts to each other with WM_SETFONT and WM_GETFONT (Messages.h); a
// presenter that draws reads the LOGFONTW back with GetObjectW.
#pragma once

#include "platform/win32/WindowTypes.h"

#define LF_FACESIZE 32

struct LOGFONTW {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  WCHAR lfFaceName[LF_FACESIZE];
};
using LPLOGFONTW = LOGFONTW*;

#define FW_DONTCARE 0
#define FW_NORMAL 400
#define FW_BOLD 700
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1

// Stock objects.
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17

// A new font of the description; null with ERROR_INVALID_PARAMETER for a null description.
HFONT CreateFontIndirectW(const LOGFONTW* font);

// Releases a font made by CreateFontIndirectW; stock objects stay (TRUE). FALSE for a handle
// that is not a GDI object.
BOOL DeleteObject(HGDIOBJ object);

// A stock font (the fonts above); null for other numbers.
HGDIOBJ GetStockObject(int object);

// Copies the object's LOGFONTW into `buffer` (at most `size` bytes); returns the bytes copied,
// or sizeof(LOGFONTW) for a null buffer; 0 for a handle that is not a font.
int GetObjectW(HGDIOBJ object, int size, LPVOID buffer);
