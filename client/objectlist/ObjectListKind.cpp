/*
 * Holds the fixed table of list kinds and answers two questions from it: which entry belongs to a
 * kind number, and how long an attribute of that kind is on the host.
 */
#include "client/objectlist/ObjectListKind.h"

#include "client/objectlist/ObjectList.h"
#include "client/objectlist/ObjectListFormats.h"

namespace objectlist {
namespace {

constexpr ObjectListKind kKinds[] = {
    {OL_KIND_OUTPUT_QUEUES, _T("*OUTQ"), OL_KEY_OUTPUT_QUEUE},
    {OL_KIND_PRINTER_FILES, _T("*PRTF"), OL_KEY_PRINTER_FILE},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid after the call; OlObjectList and
// OlListObject rely on that, as they keep references to the entry.
const ObjectListKind* FindObjectListKind(DWORD kind) {
  for (const ObjectListKind& known : kKinds) {
    if (known.kind == kind) return &known;
  }
  return nullptr;
}

DWORD AttributeLength(const ObjectListKind& kind, DWORD key) {
  // The name key depends on the kind: OL_KEY_PRINTER_FILE gives 10 for a printer file list but 0
  // for an output queue list.
  if (key == OL_KEY_LIBRARY || key == kind.nameKey) return OBJL0100Field::kNameLength;
  if (key == OL_KEY_DESCRIPTION) return OBJL0100Field::kDescriptionLength;
  return 0;
}

}  // namespace objectlist
