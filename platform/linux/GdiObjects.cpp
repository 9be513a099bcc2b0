/*
 * Keeps the fonts a program creates or asks for as descriptions under handles; nothing is drawn or
 * loaded here. One table serves the whole process: CreateFontIndirectW adds to it, GetStockObject
 * fills in stock fonts on first request, and GetObjectW and FontDescription read from it. Stock
 * fonts share the table with created ones and differ by a flag, which DeleteObject respects.
 */
#include "platform/linux/GdiObjects.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>

#include "platform/linux/HandleTable.h"
#include "platform/win32/LastError.h"

namespace win32 {
namespace {

struct FontEntry {
  LOGFONTW description{};
  bool stock = false;
};

class FontTable {
 public:
  static FontTable& Instance() {
    // Never destroyed, so font handles can still be used by static destructors at exit.
    static auto* table = new FontTable();
    return *table;
  }

  HFONT Add(const LOGFONTW& description, bool stock) {
    auto handle = reinterpret_cast<HFONT>(NextHandleValue());
    fonts_[handle] = FontEntry{description, stock};
    return handle;
  }

  // The pointer goes into a map node, so it survives the adding and removing of other fonts and
  // ends when this font is removed.
  const FontEntry* Find(HGDIOBJ object) const {
    auto at = fonts_.find(static_cast<HFONT>(object));
    return at == fonts_.end() ? nullptr : &at->second;
  }

  bool Remove(HGDIOBJ object) { return fonts_.erase(static_cast<HFONT>(object)) == 1; }

  // Remembers the handle, so repeated requests for one stock number give the same font. A number
  // without a description gives null and is not remembered.
  HFONT Stock(int object) {
    auto at = stock_.find(object);
    if (at != stock_.end()) return at->second;
    auto description = StockDescription(object);
    if (!description) return nullptr;
    HFONT font = Add(*description, true);
    stock_[object] = font;
    return font;
  }

 private:
  // The stock fonts as Windows describes them: the dialog font MS Shell Dlg at 8 points for
  // DEFAULT_GUI_FONT, the system font for the others.
  static std::optional<LOGFONTW> StockDescription(int object) {
    LOGFONTW font{};
    std::u16string_view face;
    switch (object) {
      // A negative height measures the characters, a positive one the whole cell. At 96 dots per
      // inch, 8 points are 8 * 96 / 72 = 10.67, rounded to 11.
      case DEFAULT_GUI_FONT: font.lfHeight = -11; font.lfWeight = FW_NORMAL; face = u"MS Shell Dlg"; break;
      case ANSI_VAR_FONT: font.lfHeight = 12; font.lfWeight = FW_NORMAL; face = u"MS Sans Serif"; break;
      case SYSTEM_FONT:
      case DEVICE_DEFAULT_FONT: font.lfHeight = 16; font.lfWeight = FW_BOLD; face = u"System"; break;
      case ANSI_FIXED_FONT:
      case OEM_FIXED_FONT:
      case SYSTEM_FIXED_FONT: font.lfHeight = 12; font.lfWeight = FW_NORMAL; face = u"Courier"; break;
      default: return std::nullopt;
    }
    font.lfCharSet = DEFAULT_CHARSET;
    // No terminator is copied; the zeroed structure supplies it, as the names are shorter than the
    // field.
    std::copy(face.begin(), face.end(), font.lfFaceName);
    return font;
  }

  std::map<HFONT, FontEntry> fonts_;
  std::map<int, HFONT> stock_;
};

}  // namespace

const LOGFONTW* FontDescription(HGDIOBJ font) {
  const FontEntry* entry = FontTable::Instance().Find(font);
  return entry != nullptr ? &entry->description : nullptr;
}

}  // namespace win32

HFONT CreateFontIndirectW(const LOGFONTW* font) {
  if (font == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  LOGFONTW copy = *font;
  copy.lfFaceName[LF_FACESIZE - 1] = 0;  // a face name without terminator stays in bounds
  return win32::FontTable::Instance().Add(copy, false);
}

BOOL DeleteObject(HGDIOBJ object) {
  auto& table = win32::FontTable::Instance();
  const win32::FontEntry* entry = table.Find(object);
  if (entry == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Deleting a stock font reports success but keeps the entry, since its handle is remembered and
  // will be given out again.
  if (entry->stock) return TRUE;
  return table.Remove(object) ? TRUE : FALSE;
}

HGDIOBJ GetStockObject(int object) { return win32::FontTable::Instance().Stock(object); }

int GetObjectW(HGDIOBJ object, int size, LPVOID buffer) {
  const LOGFONTW* font = win32::FontDescription(object);
  if (font == nullptr) return 0;
  // Without a buffer the call tells the size to provide.
  if (buffer == nullptr) return static_cast<int>(sizeof(LOGFONTW));
  // A short buffer gets just the first bytes of the description, and a negative size becomes 0
  // before it could turn into a huge unsigned count.
  int copied = std::clamp(size, 0, static_cast<int>(sizeof(LOGFONTW)));
  std::memcpy(buffer, font, static_cast<std::size_t>(copied));
  return copied;
}
