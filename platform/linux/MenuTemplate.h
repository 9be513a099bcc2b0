// Menu templates (RT_MENU data) read into plain structures for LoadMenuW and
// LoadMenuIndirectW, in both forms Windows loads:
// - the standard form (what MENU compiles to): MENUITEMTEMPLATEHEADER (version 0, offset of
//   the first item after the header), then per item a WORD of MF_ options, for anything but a
//   popup a WORD command id, and the text; MF_POPUP items are followed by their own items, and
//   MF_END marks the last item of each level;
// - the extended form (what MENUEX compiles to): MENUEX_TEMPLATE_HEADER (version 1, offset of
//   the first item after the version field, help id), then per item on a DWORD boundary the
//   MFT_ type, the MFS_ state, a DWORD id, a WORD of flags (0x01 popup, 0x80 last) and the
//   text, a popup adding its help id and its own items.
// Both become the same items: type and state in MFT_/MFS_ bits (the standard form's MF_ options
// have the same values), with a separator marked MFT_SEPARATOR in either form. Popups nest at
// most kMenuTemplateMaxDepth levels deep.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/linux/ResourceName.h"
#include "platform/win32/WinTypes.h"

namespace win32 {

inline constexpr int kMenuTemplateMaxDepth = 16;
inline constexpr DWORD kMenuSeparatorType = 0x00000800;  // MFT_SEPARATOR, MF_SEPARATOR

struct MenuItemTemplate {
  DWORD type = 0;    // MFT_ bits: separator, menu breaks, owner draw, right justify, ...
  DWORD state = 0;   // MFS_ bits: grayed and disabled, checked, default, highlighted
  DWORD id = 0;      // the command id; 0 for a popup of the standard form
  DWORD helpId = 0;  // popups of the extended form only
  ResourceText text;
  bool popup = false;
  std::vector<MenuItemTemplate> items;  // a popup's own items
};

struct MenuTemplate {
  bool extended = false;
  DWORD helpId = 0;  // extended form only
  std::vector<MenuItemTemplate> items;
};

// The menu in `bytes`; nothing when any field lies past the end, a text lacks its terminator,
// a level has no last item, popups nest too deep, or the version is neither 0 nor 1.
std::optional<MenuTemplate> ReadMenuTemplate(std::span<const BYTE> bytes);

}  // namespace win32
