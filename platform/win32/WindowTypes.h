// The types the window system's functions share: handles of windows, menus, fonts and cursors,
// points and rectangles, the procedure types, and the macros that pack and unpack message
// parameters. Kept apart from WinTypes.h so that the window system's names come with it.
#pragma once

#include "platform/win32/WinTypes.h"

#define CALLBACK
#define WINAPI

using INT_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using ULONG_PTR = std::uintptr_t;
using ATOM = WORD;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;

struct HMENU__;
struct HFONT__;
struct HCURSOR__;
struct HBRUSH__;
struct HDC__;
using HMENU = HMENU__*;
using HFONT = HFONT__*;
using HCURSOR = HCURSOR__*;
using HBRUSH = HBRUSH__*;
using HDC = HDC__*;
using HGDIOBJ = void*;

struct POINT {
  LONG x;
  LONG y;
};
using LPPOINT = POINT*;

struct SIZE {
  LONG cx;
  LONG cy;
};

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

using WNDPROC = LRESULT(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = INT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);
using WNDENUMPROC = BOOL(CALLBACK*)(HWND, LPARAM);

#define MAKEWORD(low, high) \
  (static_cast<WORD>((static_cast<DWORD_PTR>(low) & 0xFF) | ((static_cast<DWORD_PTR>(high) & 0xFF) << 8)))
#define MAKELONG(low, high)                                        \
  (static_cast<LONG>(static_cast<DWORD>(                           \
      (static_cast<DWORD_PTR>(low) & 0xFFFF) | ((static_cast<DWORD_PTR>(high) & 0xFFFF) << 16))))
#define LOWORD(value) (static_cast<WORD>(static_cast<DWORD_PTR>(value) & 0xFFFF))
#define HIWORD(value) (static_cast<WORD>((static_cast<DWORD_PTR>(value) >> 16) & 0xFFFF))
#define MAKEWPARAM(low, high) (static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(low, high))))
#define MAKELPARAM(low, high) (static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(low, high))))
#define MAKELRESULT(low, high) (static_cast<LRESULT>(static_cast<DWORD>(MAKELONG(low, high))))
#define MAKEINTATOM(atom) (reinterpret_cast<LPCWSTR>(static_cast<UINT_PTR>(static_cast<WORD>(atom))))
