// resource_images: the readers of a resource library's bytes, over anything. The first byte
// picks the reader: a whole .res image (whose every entry is then read by the reader of its
// type), a dialog template, a menu template, an icon directory or an icon image; the rest is the
// input. Beyond "no over-read", what a reader hands out must hold: an image's entries lie inside
// the image and are found again by their own type and name, a dialog has its font exactly when
// its style asks for one, menus nest no deeper than the reader allows, icon sizes are Windows'
// and an icon's pixels fill its size.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/Invariant.h"
#include "platform/linux/DialogTemplate.h"
#include "platform/linux/MenuTemplate.h"
#include "platform/linux/ResourceIconBitmap.h"
#include "platform/linux/ResourceIconDirectory.h"
#include "platform/linux/ResourceImage.h"

namespace {

using fuzzing::Require;

constexpr WORD kIcon = 3;
constexpr WORD kMenu = 4;
constexpr WORD kDialog = 5;
constexpr WORD kGroupIcon = 14;
constexpr DWORD kSetFont = 0x40;  // DS_SETFONT
constexpr int kMenuDepthLimit = 16;

void CheckDialog(std::span<const BYTE> bytes) {
  auto dialog = win32::ReadDialogTemplate(bytes);
  if (!dialog) return;
  Require(dialog->font.has_value() == ((dialog->style & kSetFont) != 0),
          "a dialog has its font exactly when its style holds DS_SETFONT");
  for (const auto& item : dialog->items) {
    Require(item.creationData.size() <= bytes.size(), "an item's creation data comes from the input");
  }
}

int MenuDepth(const std::vector<win32::MenuItemTemplate>& items) {
  int deepest = 0;
  for (const auto& item : items) {
    Require(item.popup || item.items.empty(), "only a popup has items of its own");
    if (item.popup) deepest = std::max(deepest, 1 + MenuDepth(item.items));
  }
  return deepest;
}

void CheckMenu(std::span<const BYTE> bytes) {
  auto menu = win32::ReadMenuTemplate(bytes);
  if (!menu) return;
  Require(MenuDepth(menu->items) <= kMenuDepthLimit, "popups nest no deeper than the reader allows");
}

void CheckIconDirectory(std::span<const BYTE> bytes) {
  auto entries = win32::ReadIconDirectory(bytes);
  if (!entries) return;
  for (const auto& entry : *entries) {
    Require(entry.width >= 1 && entry.width <= 256 && entry.height >= 1 && entry.height <= 256,
            "an icon directory entry is 1 to 256 pixels each way");
  }
}

void CheckIconImage(std::span<const BYTE> bytes) {
  auto image = win32::ReadIconBitmap(bytes);
  if (!image) return;
  Require(image->pixels.size() == std::size_t{image->width} * image->height,
          "an icon's pixels fill its width and height");
}

void CheckImage(std::span<const BYTE> bytes) {
  auto image = win32::ResourceImage::Read(bytes);
  if (!image) return;
  const BYTE* begin = bytes.data();
  const BYTE* end = bytes.data() + bytes.size();
  for (const auto& entry : image->entries()) {
    Require(entry.header >= begin && entry.header < end, "an entry's record lies in the image");
    Require(entry.data.empty() || (entry.data.data() >= begin && entry.data.data() + entry.data.size() <= end),
            "an entry's data lies in the image");
    Require(image->EntryAt(entry.header) != nullptr, "an entry is found again by its record");
    DWORD error = 0;
    const auto* found = image->Find(entry.type, entry.name, &error);
    Require(found != nullptr && win32::ResourceNamesMatch(found->type, entry.type) &&
                win32::ResourceNamesMatch(found->name, entry.name),
            "an entry is found again by its type and name");
    if (!entry.type.ordinal) continue;
    switch (*entry.type.ordinal) {
      case kDialog: CheckDialog(entry.data); break;
      case kMenu: CheckMenu(entry.data); break;
      case kGroupIcon: CheckIconDirectory(entry.data); break;
      case kIcon: CheckIconImage(entry.data); break;
      default: break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzInput input({data, size});
  const std::uint8_t reader = input.Byte();
  fuzzing::ByteSpan rest = input.Rest();
  // The readers take bytes as a resource library holds them: DWORD-aligned, as the image is.
  std::vector<DWORD> aligned((rest.size() + sizeof(DWORD) - 1) / sizeof(DWORD));
  std::copy(rest.begin(), rest.end(), reinterpret_cast<BYTE*>(aligned.data()));
  std::span<const BYTE> bytes(reinterpret_cast<const BYTE*>(aligned.data()), rest.size());
  switch (reader % 5) {
    case 0: CheckImage(bytes); break;
    case 1: CheckDialog(bytes); break;
    case 2: CheckMenu(bytes); break;
    case 3: CheckIconDirectory(bytes); break;
    default: CheckIconImage(bytes); break;
  }
  return 0;
}
