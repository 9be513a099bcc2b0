// What the library knows of each list kind: the object type the host names it by, the
// attribute key of its objects' names, and the attributes its objects have with their host
// lengths in characters.
#pragma once

#include "platform/win32/WinTypes.h"

namespace objectlist {

struct ObjectListKind {
  DWORD kind;
  LPCWSTR objectType;  // "*PRTF", "*OUTQ"
  DWORD nameKey;       // OL_KEY_PRINTER_FILE, OL_KEY_OUTPUT_QUEUE
};

// The kind, or null for one the library does not know.
const ObjectListKind* FindObjectListKind(DWORD kind);

// The host length of an attribute of the kind's objects, or 0 when they have no such one.
DWORD AttributeLength(const ObjectListKind& kind, DWORD key);

}  // namespace objectlist
