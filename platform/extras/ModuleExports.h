// What a loadable module exports, and how: the one mark that makes a symbol visible outside the
// module, and the module's export table. A module names each entry point it offers together
// with a fixed number, as a module definition file does on Windows; GetProcAddress resolves a
// number, or a name marked as bindable by name, through this table. `symbol` is the real
// (for C++ the mangled) symbol name, looked up in the module itself.
#pragma once

#include <iterator>

#include "platform/win32/WinTypes.h"

// The mark of a function, class or datum that a module (or a shared library of the platform)
// offers to whoever loads it. Modules build with hidden symbols, so exactly the marked ones are
// visible.
// On Windows a module names its exports in its module-definition file instead, and the
// project's other libraries export every symbol.
#if defined(_WIN32)
#define SENDREL_EXPORT
#else
#define SENDREL_EXPORT __attribute__((visibility("default")))
#endif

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

// Defines the function SendrelExportTable of the module that invokes it, over a constant array
// of SendrelExportEntry.
#define SENDREL_EXPORT_TABLE(entries)                                                     \
  extern "C" SENDREL_EXPORT const SendrelExportEntry* SendrelExportTable(unsigned* count) { \
    *count = static_cast<unsigned>(std::size(entries));                                   \
    return entries;                                                                       \
  }
