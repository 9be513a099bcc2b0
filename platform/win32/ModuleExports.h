// The export table of a loadable module. A module names each entry point it offers together
// with a fixed number, as a module definition file does on Windows; GetProcAddress resolves a
// number, or a name marked as bindable by name, through this table. `symbol` is the real
// (for C++ the mangled) symbol name, looked up in the module itself.
#pragma once

#include "platform/win32/WinTypes.h"

struct SendrelExportEntry {
  WORD ordinal;        // the entry's fixed number
  const char* symbol;  // the symbol behind the entry, as the linker knows it
  BOOL byName;         // TRUE when the entry may also be bound by its symbol name
};

// The name under which a module exports its table:
//   extern "C" const SendrelExportEntry* SendrelExportTable(unsigned* count);
// It returns the first entry and stores the number of entries in *count; the table is
// constant data that lives as long as the module stays loaded.
using SendrelExportTableFunction = const SendrelExportEntry* (*)(unsigned* count);
inline constexpr const char kSendrelExportTableSymbol[] = "SendrelExportTable";
