// Dialog templates (RT_DIALOG data) read into plain structures for the dialog manager, in both
// forms Windows creates dialogs from:
// - DLGTEMPLATEEX (what DIALOGEX compiles to): dlgVer 1, signature 0xFFFF, help id, extended
//   style, style, item count, x, y, cx, cy, then menu, window class and title, and with
//   DS_SETFONT the point size, weight, italic flag, character set and typeface; each
//   DLGITEMTEMPLATEEX on a DWORD boundary: help id, extended style, style, x, y, cx, cy, a
//   DWORD id, window class, title, and a WORD count of creation data bytes that follow it;
// - DLGTEMPLATE (what DIALOG compiles to): style, extended style, item count, x, y, cx, cy,
//   menu, class, title and with DS_SETFONT the point size and typeface; each DLGITEMTEMPLATE on
//   a DWORD boundary: style, extended style, x, y, cx, cy, a WORD id, class, title, and creation
//   data whose leading WORD, when not 0, counts the bytes including itself.
// Menu, class and title fields are 0x0000 (none), 0xFFFF and an ordinal, or a text; an item's
// ordinal class is one of the predefined control atoms below. Coordinates are dialog units.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/linux/ResourceName.h"
#include "platform/win32/WinTypes.h"

namespace win32 {

// The predefined window classes an item names by atom.
inline constexpr WORD kButtonAtom = 0x0080;
inline constexpr WORD kEditAtom = 0x0081;
inline constexpr WORD kStaticAtom = 0x0082;
inline constexpr WORD kListBoxAtom = 0x0083;
inline constexpr WORD kScrollBarAtom = 0x0084;
inline constexpr WORD kComboBoxAtom = 0x0085;

struct DialogFont {
  WORD pointSize = 0;
  WORD weight = 0;  // FW_NORMAL (400) for a DLGTEMPLATE
  BYTE italic = 0;
  BYTE charset = 0;  // DEFAULT_CHARSET (1) for a DLGTEMPLATE
  ResourceText typeface;
};

struct DialogItemTemplate {
  DWORD helpId = 0;  // 0 for a DLGTEMPLATE
  DWORD exStyle = 0;
  DWORD style = 0;
  short x = 0;
  short y = 0;
  short cx = 0;
  short cy = 0;
  DWORD id = 0;              // IDC_STATIC (-1) reads as 0xFFFFFFFF, or 0xFFFF from a DLGTEMPLATE
  ResourceName windowClass;  // a predefined atom, or a class name such as "SysListView32"
  ResourceName title;        // the text, or an ordinal (the resource of an icon static)
  std::vector<BYTE> creationData;  // passed to the control's WM_CREATE
};

struct DialogTemplate {
  bool extended = false;  // DLGTEMPLATEEX
  DWORD helpId = 0;
  DWORD exStyle = 0;
  DWORD style = 0;
  short x = 0;
  short y = 0;
  short cx = 0;
  short cy = 0;
  ResourceName menu;         // none, or the RT_MENU resource of the dialog's menu bar
  ResourceName windowClass;  // none for the standard dialog class
  ResourceText title;
  std::optional<DialogFont> font;  // present exactly when the style holds DS_SETFONT
  std::vector<DialogItemTemplate> items;
};

// The template in `bytes`; nothing when any field lies past the end, a text lacks its
// terminator, or the bytes are neither form.
std::optional<DialogTemplate> ReadDialogTemplate(std::span<const BYTE> bytes);

// The class name of a predefined atom ("Button", "Edit", "Static", "ListBox", "ScrollBar",
// "ComboBox"), the name itself for a text, empty for anything else.
ResourceText DialogItemClassName(const ResourceName& windowClass);

}  // namespace win32
