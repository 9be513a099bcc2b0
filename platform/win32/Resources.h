// The resources of a module: strings, icons, dialog templates and menus, found by number in the
// resource table of a loaded resource library (platform/extras/ResourceTable.h). The instance
// handle of a module is its HMODULE; a null handle names the executable, as on Windows. Which
// module to search when a caller names none is decided by the class library's resource chain
// (AfxFindResourceHandle), not here.
//
// Strings, templates and menus handed out point into the module and are valid while it stays
// loaded; icons are copied and outlive their module (see LoadIconW).
#pragma once

#include "platform/win32/WinTypes.h"

// A found resource, and its data after LoadResource.
struct HRSRC__;
using HRSRC = HRSRC__*;
using HGLOBAL = void*;

// Resource types, in their MAKEINTRESOURCE form. RT_ICON and RT_GROUP_ICON both find the icons.
#define RT_ICON MAKEINTRESOURCEW(3)
#define RT_MENU MAKEINTRESOURCEW(4)
#define RT_DIALOG MAKEINTRESOURCEW(5)
#define RT_STRING MAKEINTRESOURCEW(6)
#define RT_GROUP_ICON MAKEINTRESOURCEW(14)

#define ERROR_RESOURCE_DATA_NOT_FOUND 1812L
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L

// Copies string `id` of the module into `buffer`, at most bufferMax - 1 characters and a
// terminator, and returns the characters copied. With bufferMax 0 the buffer receives instead a
// read-only pointer to the string itself (terminated) and the string's full length is returned.
// 0 with ERROR_RESOURCE_NAME_NOT_FOUND when the module has no such string (an empty string
// counts as none), ERROR_INVALID_PARAMETER for a null buffer or a negative size.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax);

// The icon named by `name` (MAKEINTRESOURCE(id) or "#id") in the module. The picture is copied
// into a process-wide store on first use, so the handle stays valid after the module is released
// and a second load returns the same handle. Null with ERROR_RESOURCE_NAME_NOT_FOUND when the
// module has no such icon.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);

// Finds the resource `name` of `type` in the module. For RT_STRING the name is a block number,
// as on Windows: block n holds strings (n - 1) * 16 to n * 16 - 1, and is found when any of them
// exists. Null with ERROR_RESOURCE_TYPE_NOT_FOUND for a type the tables do not hold,
// ERROR_RESOURCE_NAME_NOT_FOUND when there is no such resource.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);

// The data of a found resource: a const SendrelDialogTemplate* for a dialog, a const
// SendrelMenuTemplate* for a menu, the const SendrelIconEntry* of an icon, and the first
// const SendrelStringEntry* of a string block. Null with ERROR_RESOURCE_DATA_NOT_FOUND when
// `resource` was not found in `module`.
HGLOBAL LoadResource(HMODULE module, HRSRC resource);

// The address of loaded resource data (the data itself on this platform).
LPVOID LockResource(HGLOBAL data);
