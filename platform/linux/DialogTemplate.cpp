/*
 * Turns the bytes of a dialog resource into a DialogTemplate that owns its contents.
 * ReadDialogTemplate finds out which of the two layouts it has, then one ResourceReader moves
 * through header, names, font and items strictly in stored order, so each read depends on those
 * before it having taken the right number of bytes. Fields are not checked one by one: the
 * reader's ok() is tested between items and at the end, and a failure anywhere discards the whole
 * template. DialogItemClassName later turns an item's class into a name.
 */
#include "platform/linux/DialogTemplate.h"

#include "platform/linux/ResourceReader.h"

namespace win32 {
namespace {

constexpr WORD kExtendedVersion = 1;
constexpr WORD kExtendedSignature = 0xFFFF;
constexpr DWORD kSetFontStyle = 0x40;  // DS_SETFONT
constexpr WORD kNormalWeight = 400;    // FW_NORMAL
constexpr BYTE kDefaultCharset = 1;    // DEFAULT_CHARSET
constexpr std::size_t kItemAlignment = 4;

bool IsExtended(std::span<const BYTE> bytes) {
  // A reader of its own, so the caller's still starts at the first byte. Both words must match,
  // since in the plain layout the same four bytes are the style.
  ResourceReader probe(bytes);
  const WORD version = probe.Word();
  const WORD signature = probe.Word();
  return probe.ok() && version == kExtendedVersion && signature == kExtendedSignature;
}

// Position and size, shared by both forms of the dialog and of its items.
template <typename Layout>
void ReadRectangle(ResourceReader& reader, Layout& layout) {
  layout.x = reader.Short();
  layout.y = reader.Short();
  layout.cx = reader.Short();
  layout.cy = reader.Short();
}

// Menu, class, title and (with DS_SETFONT) the font, after the fixed header of either form.
void ReadHeaderNames(ResourceReader& reader, DialogTemplate& dialog) {
  dialog.menu = reader.NameOrOrdinal();
  dialog.windowClass = reader.NameOrOrdinal();
  dialog.title = reader.Text();
  // The style must have been read by now. Without DS_SETFONT no font fields are stored, and
  // reading them would consume bytes of the first item.
  if ((dialog.style & kSetFontStyle) == 0) return;
  DialogFont font;
  font.pointSize = reader.Word();
  // Weight, italic flag and character set are stored only in the extended layout; the plain one
  // goes straight from point size to typeface.
  if (dialog.extended) {
    font.weight = reader.Word();
    font.italic = reader.Byte();
    font.charset = reader.Byte();
  } else {
    font.weight = kNormalWeight;
    font.charset = kDefaultCharset;
  }
  font.typeface = reader.Text();
  dialog.font = std::move(font);
}

DialogItemTemplate ReadExtendedItem(ResourceReader& reader) {
  DialogItemTemplate item;
  item.helpId = reader.Dword();
  item.exStyle = reader.Dword();
  item.style = reader.Dword();
  ReadRectangle(reader, item);
  item.id = reader.Dword();
  item.windowClass = reader.NameOrOrdinal();
  item.title = reader.NameOrOrdinal();
  // The count here covers just the data, unlike in ReadItem. The bytes are then copied, so the
  // item does not depend on the input buffer.
  std::span<const BYTE> data = reader.Bytes(reader.Word());
  item.creationData.assign(data.begin(), data.end());
  return item;
}

DialogItemTemplate ReadItem(ResourceReader& reader) {
  DialogItemTemplate item;
  // Style comes before extended style here and the id is one WORD, the reverse order and half the
  // id width of ReadExtendedItem.
  item.style = reader.Dword();
  item.exStyle = reader.Dword();
  ReadRectangle(reader, item);
  item.id = reader.Word();
  item.windowClass = reader.NameOrOrdinal();
  item.title = reader.NameOrOrdinal();
  const WORD dataSize = reader.Word();
  if (dataSize == 1) reader.Fail();  // the count includes its own WORD
  // A stored count of 6 means 4 bytes of data after the count; 0 means none, and subtracting from
  // it would wrap to a huge size.
  std::span<const BYTE> data = reader.Bytes(dataSize > 1 ? dataSize - sizeof(WORD) : 0);
  item.creationData.assign(data.begin(), data.end());
  return item;
}

}  // namespace

std::optional<DialogTemplate> ReadDialogTemplate(std::span<const BYTE> bytes) {
  ResourceReader reader(bytes);
  DialogTemplate dialog;
  dialog.extended = IsExtended(bytes);
  if (dialog.extended) {
    reader.Dword();  // version and signature
    dialog.helpId = reader.Dword();
    dialog.exStyle = reader.Dword();
    dialog.style = reader.Dword();
  } else {
    dialog.style = reader.Dword();
    dialog.exStyle = reader.Dword();
  }
  const WORD itemCount = reader.Word();
  ReadRectangle(reader, dialog);
  ReadHeaderNames(reader, dialog);
  // Testing ok() here ends the loop at the first broken item, however large the stored count is.
  for (WORD i = 0; i < itemCount && reader.ok(); ++i) {
    // Names and data have variable length, so an item may end off a DWORD boundary; the padding
    // belongs to no field and is skipped before each item, the first included.
    reader.AlignTo(kItemAlignment);
    dialog.items.push_back(dialog.extended ? ReadExtendedItem(reader) : ReadItem(reader));
  }
  if (!reader.ok()) return std::nullopt;
  return dialog;
}

ResourceText DialogItemClassName(const ResourceName& windowClass) {
  // Only ordinals are looked up. One outside the six predefined atoms gives an empty text, which
  // callers have to handle.
  if (!windowClass.ordinal) return windowClass.text;
  switch (*windowClass.ordinal) {
    case kButtonAtom: return _T("Button");
    case kEditAtom: return _T("Edit");
    case kStaticAtom: return _T("Static");
    case kListBoxAtom: return _T("ListBox");
    case kScrollBarAtom: return _T("ScrollBar");
    case kComboBoxAtom: return _T("ComboBox");
    default: return {};
  }
}

}  // namespace win32
