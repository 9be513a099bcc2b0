/*
 * Resolves an export request to an address inside one module. LookUpExport tells numbers from
 * names, and both ways read the table that the module returns from a function of its own. A
 * matching entry yields only a symbol name, which SymbolOfEntry then looks up in the same image.
 * Failures leave a message that starts with the module's file name.
 */
#include "platform/linux/ModuleExportLookup.h"

#include <cstring>
#include <span>

#include "platform/extras/ModuleExports.h"
#include "platform/linux/ModuleImage.h"

namespace win32 {
namespace {

// The module's export table; empty when it has none. `present` tells the two cases apart.
std::span<const SendrelExportEntry> ExportTableOf(const ModuleImage& image, bool* present) {
  // Nothing is cached: every lookup finds and calls the module's function again. The returned span
  // points at the memory that function hands out, so it must not be kept beyond the module's
  // mapping.
  auto function = reinterpret_cast<SendrelExportTableFunction>(
      image.FindOwnSymbol(kSendrelExportTableSymbol));
  *present = function != nullptr;
  if (function == nullptr) return {};
  unsigned count = 0;
  const SendrelExportEntry* first = function(&count);
  if (first == nullptr) return {};
  return {first, count};
}

std::string Describe(const ModuleImage& image, const std::string& what) {
  return image.path().filename().string() + ": " + what;
}

void* SymbolOfEntry(const ModuleImage& image, const SendrelExportEntry& entry,
                    std::string* error) {
  void* address = image.FindOwnSymbol(entry.symbol);
  // An entry may carry a null symbol; FindOwnSymbol answers null for it, and the message then
  // shows "(none)".
  if (address == nullptr) {
    *error = Describe(image, "export " + std::to_string(entry.ordinal) + " names the symbol " +
                                 (entry.symbol != nullptr ? entry.symbol : "(none)") +
                                 ", which the module does not define");
  }
  return address;
}

void* LookUpOrdinal(const ModuleImage& image, WORD ordinal, std::string* error) {
  bool hasTable = false;
  for (const SendrelExportEntry& entry : ExportTableOf(image, &hasTable)) {
    // The first entry with the number decides, even if its symbol turns out to be undefined.
    if (entry.ordinal == ordinal) return SymbolOfEntry(image, entry, error);
  }
  *error = Describe(image, hasTable ? "no export number " + std::to_string(ordinal)
                                    : "no export table, so no export number " +
                                          std::to_string(ordinal));
  return nullptr;
}

void* LookUpName(const ModuleImage& image, const char* name, std::string* error) {
  bool hasTable = false;
  auto table = ExportTableOf(image, &hasTable);
  // Only a module without the table function gets this direct lookup. A table that is present but
  // empty makes every name fail.
  if (!hasTable) {
    void* address = image.FindOwnSymbol(name);
    if (address == nullptr) *error = Describe(image, std::string("no export ") + name);
    return address;
  }
  for (const SendrelExportEntry& entry : table) {
    // An entry not marked byName can be reached by its number alone. The comparison is
    // case-sensitive.
    if (entry.byName && entry.symbol != nullptr && std::strcmp(entry.symbol, name) == 0) {
      return SymbolOfEntry(image, entry, error);
    }
  }
  *error = Describe(image, std::string("no export by the name ") + name);
  return nullptr;
}

}  // namespace

void* LookUpExport(const ModuleImage& image, LPCSTR procName, std::string* error) {
  // A pointer whose value fits in 16 bits is a number, not a string: the value 7 asks for export
  // 7. Null becomes number 0, so it never reaches the strcmp in LookUpName.
  if (IS_INTRESOURCE(procName)) {
    return LookUpOrdinal(image, static_cast<WORD>(reinterpret_cast<UINT_PTR>(procName)), error);
  }
  return LookUpName(image, procName, error);
}

}  // namespace win32
