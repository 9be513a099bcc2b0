// The resources of a module: strings, icons, dialog templates, menus and version blocks, read
// as Windows reads them from the resources compiled into the module. The instance handle of a
// module is its HMODULE; a null handle names the executable, as on Windows. Which module to
// search when a caller names none is decided by the class library's resource chain
// (AfxFindResourceHandle), not here.
//
// Resource names and types are numbers (MAKEINTRESOURCE, or a "#123" text) or texts, the latter
// compared without regard to case. A look-up fails with ERROR_RESOURCE_DATA_NOT_FOUND when the
// module has no readable resources (none at all, or a damaged image),
// ERROR_RESOURCE_TYPE_NOT_FOUND when it has none of the type, and ERROR_RESOURCE_NAME_NOT_FOUND
// when it has the type but not the name.
//
// Resource data and the strings handed out point into the module and are valid while it stays
// loaded; icons are copied and outlive their module (see LoadImageW).
//
// Safe to call from any thread; icons are shared process-wide.
#pragma once

#include "platform/win32/WinTypes.h"

// A found resource, and its data after LoadResource.
struct HRSRC__;
using HRSRC = HRSRC__*;
using HGLOBAL = void*;

// Resource types, in their MAKEINTRESOURCE form.
#define RT_CURSOR MAKEINTRESOURCEW(1)
#define RT_BITMAP MAKEINTRESOURCEW(2)
#define RT_ICON MAKEINTRESOURCEW(3)
#define RT_MENU MAKEINTRESOURCEW(4)
#define RT_DIALOG MAKEINTRESOURCEW(5)
#define RT_STRING MAKEINTRESOURCEW(6)
#define RT_FONTDIR MAKEINTRESOURCEW(7)
#define RT_FONT MAKEINTRESOURCEW(8)
#define RT_ACCELERATOR MAKEINTRESOURCEW(9)
#define RT_RCDATA MAKEINTRESOURCEW(10)
#define RT_MESSAGETABLE MAKEINTRESOURCEW(11)
#define RT_GROUP_CURSOR MAKEINTRESOURCEW(12)
#define RT_GROUP_ICON MAKEINTRESOURCEW(14)
#define RT_VERSION MAKEINTRESOURCEW(16)
#define RT_MANIFEST MAKEINTRESOURCEW(24)

// LoadImageW image types and load flags.
#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2
#define LR_DEFAULTCOLOR 0x00000000u
#define LR_LOADFROMFILE 0x00000010u
#define LR_DEFAULTSIZE 0x00000040u
#define LR_SHARED 0x00008000u

#define ERROR_RESOURCE_DATA_NOT_FOUND 1812L
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#define ERROR_INVALID_ICON_HANDLE 1404L

// Finds the resource `name` of `type` in the module. For RT_STRING the name is a block number:
// block n holds strings (n - 1) * 16 to n * 16 - 1. Null on failure, with the errors above.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);

// The data of a resource found in the same module. Null with ERROR_RESOURCE_DATA_NOT_FOUND when
// `resource` is not a resource of `module`.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);

// The address of loaded resource data (the data itself on this platform); null for null.
LPVOID LockResource(HGLOBAL data);

// The size in bytes of a resource found in the same module; 0 with
// ERROR_RESOURCE_DATA_NOT_FOUND when `resource` is not a resource of `module`.
DWORD SizeofResource(HMODULE module, HRSRC resource);

// Copies string `id` of the module into `buffer`, at most bufferMax - 1 characters and a
// terminator, and returns the characters copied. With bufferMax 0 the buffer receives instead a
// read-only pointer to the string in the resource itself, which is not NUL-terminated, and the
// string's length is returned. 0 on failure: the look-up errors above, where an empty string
// counts as none (ERROR_RESOURCE_NAME_NOT_FOUND); ERROR_INVALID_PARAMETER for a null buffer or
// a negative size.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax);

// Loads icon `name` of the module (RT_GROUP_ICON, then the RT_ICON image of the directory entry
// that best fits the size) as an IMAGE_ICON of width x height, stretched to that size. A size of
// 0 means the standard icon size (32) with LR_DEFAULTSIZE, the image's own size without it.
// With LR_SHARED the icon is copied into a process-wide store once per module file, name and
// size: a second load returns the same handle, which stays valid after the module is released
// and must not be destroyed. Without it every load gives a new icon for DestroyIcon. A null
// instance names the system's standard images, of which this platform has none. Null on
// failure: the look-up errors above, ERROR_RESOURCE_DATA_NOT_FOUND for an icon whose data cannot
// be read, ERROR_NOT_SUPPORTED for other image types and for LR_LOADFROMFILE.
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int width, int height, UINT flags);

// LoadImageW(instance, name, IMAGE_ICON, 0, 0, LR_SHARED | LR_DEFAULTSIZE).
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);

// Destroys an icon that LoadImageW loaded without LR_SHARED; a shared icon stays. FALSE with
// ERROR_INVALID_ICON_HANDLE for anything that is not an icon.
BOOL DestroyIcon(HICON icon);
