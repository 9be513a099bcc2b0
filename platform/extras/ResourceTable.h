// The resources a resource library carries, as constant data: its string table, its icons,
// and slots for dialog templates and menus. A resource library is a loadable module that
// exports
//   extern "C" const SendrelResourceTable* SendrelResources();
// returning a table that lives as long as the module is loaded. Ids are unique within each
// kind; entries need not be sorted.
#pragma once

#include <cstdint>

#include "platform/win32/WinTypes.h"

// One string of the string table. An empty text counts as no string, as on Windows.
struct SendrelStringEntry {
  UINT id;
  const char16_t* text;
};

// One icon: a picture of width x height pixels, row by row from the top, each pixel 0xAARRGGBB;
// `name` is a short text naming the picture for presenters that cannot draw it.
struct SendrelIconEntry {
  UINT id;
  UINT width;
  UINT height;
  const std::uint32_t* pixels;
  const char16_t* name;
};

// Dialog templates and menus: their layouts are declared by the window system that reads them.
struct SendrelDialogTemplate;
struct SendrelMenuTemplate;

struct SendrelDialogEntry {
  UINT id;
  const SendrelDialogTemplate* dialog;
};

struct SendrelMenuEntry {
  UINT id;
  const SendrelMenuTemplate* menu;
};

struct SendrelResourceTable {
  const SendrelStringEntry* strings;
  unsigned stringCount;
  const SendrelIconEntry* icons;
  unsigned iconCount;
  const SendrelDialogEntry* dialogs;
  unsigned dialogCount;
  const SendrelMenuEntry* menus;
  unsigned menuCount;
};

using SendrelResourcesFunction = const SendrelResourceTable* (*)();
inline constexpr const char kSendrelResourcesSymbol[] = "SendrelResources";
