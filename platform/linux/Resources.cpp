#include "platform/win32/Resources.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "platform/win32/LastError.h"
#include "platform/linux/ResourceLookup.h"

namespace {

constexpr UINT kStringsPerBlock = 16;

HRSRC AsResource(const void* entry) {
  return reinterpret_cast<HRSRC>(const_cast<void*>(entry));
}

template <typename Entry>
bool Holds(const Entry* entries, unsigned count, const void* candidate) {
  if (entries == nullptr || candidate == nullptr) return false;
  std::span<const Entry> all(entries, count);
  return std::any_of(all.begin(), all.end(), [&](const Entry& entry) { return &entry == candidate; });
}

// The first string of block `block` (1-based), or null.
const SendrelStringEntry* FirstStringOfBlock(HMODULE module, UINT block) {
  if (block == 0) return nullptr;
  UINT first = (block - 1) * kStringsPerBlock;
  for (UINT id = first; id < first + kStringsPerBlock; ++id) {
    const SendrelStringEntry* entry = win32::FindStringEntry(module, id);
    if (entry != nullptr && entry->text != nullptr && entry->text[0] != 0) return entry;
  }
  return nullptr;
}

const void* FindEntry(HMODULE module, UINT number, LPCWSTR type) {
  if (type == RT_DIALOG) return win32::FindDialogEntry(module, number);
  if (type == RT_MENU) return win32::FindMenuEntry(module, number);
  if (type == RT_ICON || type == RT_GROUP_ICON) return win32::FindIconEntry(module, number);
  return FirstStringOfBlock(module, number);
}

}  // namespace

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax) {
  if (buffer == nullptr || bufferMax < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const SendrelStringEntry* entry = win32::FindStringEntry(instance, id);
  if (entry == nullptr || entry->text == nullptr || entry->text[0] == 0) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  std::u16string_view text(entry->text);
  if (bufferMax == 0) {
    *reinterpret_cast<LPCWSTR*>(buffer) = entry->text;
    return static_cast<int>(text.size());
  }
  int copied = static_cast<int>(
      std::min<std::size_t>(text.size(), static_cast<std::size_t>(bufferMax - 1)));
  std::copy_n(text.data(), copied, buffer);
  buffer[copied] = 0;
  return copied;
}

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
  if (type != RT_DIALOG && type != RT_MENU && type != RT_ICON && type != RT_GROUP_ICON &&
      type != RT_STRING) {
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
  }
  auto number = win32::ResourceNumber(name);
  const void* entry = number ? FindEntry(module, *number, type) : nullptr;
  if (entry == nullptr) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return AsResource(entry);
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
  const SendrelResourceTable* table = win32::ResourceTableOf(module);
  const void* entry = resource;
  if (table != nullptr) {
    if (Holds(table->dialogs, table->dialogCount, entry)) {
      return const_cast<SendrelDialogTemplate*>(static_cast<const SendrelDialogEntry*>(entry)->dialog);
    }
    if (Holds(table->menus, table->menuCount, entry)) {
      return const_cast<SendrelMenuTemplate*>(static_cast<const SendrelMenuEntry*>(entry)->menu);
    }
    if (Holds(table->icons, table->iconCount, entry) || Holds(table->strings, table->stringCount, entry)) {
      return const_cast<void*>(entry);
    }
  }
  SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
  return nullptr;
}

LPVOID LockResource(HGLOBAL data) { return data; }
