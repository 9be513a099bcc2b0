/*
 * Looks up strings, icons, dialogs and menus by number in a table that a module hands out through
 * an exported function. Each finder gets the table from ResourceTableOf and scans the matching
 * array with FindById, and a null at either step becomes a null result. ResourceNumber stands
 * apart: it turns a resource name into a number and touches no module.
 */
#include "platform/linux/ResourceLookup.h"

#include <span>

#include "platform/linux/ModuleImage.h"
#include "platform/linux/ModuleLoader.h"

namespace win32 {
namespace {

// The scan runs front to back and stops at the first match, so a later entry with the same id is
// never returned.
template <typename Entry>
const Entry* FindById(const Entry* entries, unsigned count, UINT id) {
  if (entries == nullptr) return nullptr;
  for (const Entry& entry : std::span<const Entry>(entries, count)) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

}  // namespace

const SendrelResourceTable* ResourceTableOf(HINSTANCE module) {
  const ModuleImage* image = module == nullptr ? &ModuleImage::Executable()
                                               : ModuleLoader::Instance().Find(module);
  if (image == nullptr) return nullptr;
  auto function =
      reinterpret_cast<SendrelResourcesFunction>(image->FindOwnSymbol(kSendrelResourcesSymbol));
  return function != nullptr ? function() : nullptr;
}

std::optional<UINT> ResourceNumber(LPCWSTR name) {
  if (IS_INTRESOURCE(name)) return static_cast<UINT>(reinterpret_cast<UINT_PTR>(name));
  if (name[0] != u'#' || name[1] == 0) return std::nullopt;
  UINT value = 0;
  for (LPCWSTR digit = name + 1; *digit != 0; ++digit) {
    // The limit is tested before the multiplication, so value is at most 65535 there and the
    // product cannot overflow. "#65536" leaves the loop as 65536 and is turned down by the return
    // below.
    if (*digit < u'0' || *digit > u'9' || value > 0xFFFF) return std::nullopt;
    value = value * 10 + static_cast<UINT>(*digit - u'0');
  }
  return value <= 0xFFFF ? std::optional<UINT>(value) : std::nullopt;
}

const SendrelStringEntry* FindStringEntry(HINSTANCE module, UINT id) {
  const SendrelResourceTable* table = ResourceTableOf(module);
  return table == nullptr ? nullptr : FindById(table->strings, table->stringCount, id);
}

const SendrelIconEntry* FindIconEntry(HINSTANCE module, UINT id) {
  const SendrelResourceTable* table = ResourceTableOf(module);
  return table == nullptr ? nullptr : FindById(table->icons, table->iconCount, id);
}

const SendrelDialogEntry* FindDialogEntry(HINSTANCE module, UINT id) {
  const SendrelResourceTable* table = ResourceTableOf(module);
  return table == nullptr ? nullptr : FindById(table->dialogs, table->dialogCount, id);
}

const SendrelMenuEntry* FindMenuEntry(HINSTANCE module, UINT id) {
  const SendrelResourceTable* table = ResourceTableOf(module);
  return table == nullptr ? nullptr : FindById(table->menus, table->menuCount, id);
}

}  // namespace win32
