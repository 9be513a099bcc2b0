#include "platform/linux/MenuTemplate.h"

#include "platform/linux/ResourceReader.h"

namespace win32 {
namespace {

constexpr WORD kStandardVersion = 0;
constexpr WORD kExtendedVersion = 1;
constexpr std::size_t kStandardHeaderSize = 4;  // version, offset
constexpr std::size_t kExtendedOffsetBase = 4;  // the offset counts from after this field
constexpr std::size_t kItemAlignment = 4;

// Standard-form options (MF_).
constexpr WORD kPopupOption = 0x0010;
constexpr WORD kEndOption = 0x0080;
constexpr WORD kStateOptions = 0x000B;  // MF_GRAYED, MF_DISABLED, MF_CHECKED
constexpr WORD kTypeOptions = 0x4964;   // MF_BITMAP, MF_MENUBARBREAK, MF_MENUBREAK, MF_OWNERDRAW,
                                        // MF_SEPARATOR, MF_HELP (MFT_RIGHTJUSTIFY)

// Extended-form flags.
constexpr WORD kPopupFlag = 0x01;
constexpr WORD kEndFlag = 0x80;

// Reads one level of items until its last one; false when the bytes end first or the level
// lies too deep.
using ItemReader = bool (*)(ResourceReader&, MenuItemTemplate&, bool& last, int depth);

bool ReadLevel(ResourceReader& reader, std::vector<MenuItemTemplate>& items, int depth,
               ItemReader readItem) {
  if (depth > kMenuTemplateMaxDepth) return false;
  if (depth == 1 && reader.atEnd()) return true;  // a menu without items
  bool last = false;
  while (!last && reader.ok()) {
    MenuItemTemplate item;
    if (!readItem(reader, item, last, depth)) return false;
    items.push_back(std::move(item));
  }
  return reader.ok();
}

bool ReadStandardItem(ResourceReader& reader, MenuItemTemplate& item, bool& last, int depth) {
  const WORD options = reader.Word();
  last = (options & kEndOption) != 0;
  item.popup = (options & kPopupOption) != 0;
  item.state = options & kStateOptions;
  item.type = options & kTypeOptions;
  if (!item.popup) item.id = reader.Word();
  item.text = reader.Text();
  // MENUITEM SEPARATOR compiles to an item without options, id or text.
  if (!item.popup && item.id == 0 && item.text.empty()) item.type |= kMenuSeparatorType;
  return !item.popup || ReadLevel(reader, item.items, depth + 1, ReadStandardItem);
}

bool ReadExtendedItem(ResourceReader& reader, MenuItemTemplate& item, bool& last, int depth) {
  reader.AlignTo(kItemAlignment);
  item.type = reader.Dword();
  item.state = reader.Dword();
  item.id = reader.Dword();
  const WORD flags = reader.Word();
  last = (flags & kEndFlag) != 0;
  item.popup = (flags & kPopupFlag) != 0;
  item.text = reader.Text();
  if (!item.popup) return true;
  reader.AlignTo(kItemAlignment);
  item.helpId = reader.Dword();
  return ReadLevel(reader, item.items, depth + 1, ReadExtendedItem);
}

}  // namespace

std::optional<MenuTemplate> ReadMenuTemplate(std::span<const BYTE> bytes) {
  ResourceReader reader(bytes);
  MenuTemplate menu;
  const WORD version = reader.Word();
  const WORD offset = reader.Word();
  bool read = false;
  if (version == kStandardVersion) {
    reader.Seek(kStandardHeaderSize + offset);
    read = ReadLevel(reader, menu.items, 1, ReadStandardItem);
  } else if (version == kExtendedVersion) {
    menu.extended = true;
    menu.helpId = reader.Dword();
    reader.Seek(kExtendedOffsetBase + offset);
    read = ReadLevel(reader, menu.items, 1, ReadExtendedItem);
  }
  if (!read || !reader.ok()) return std::nullopt;
  return menu;
}

}  // namespace win32
