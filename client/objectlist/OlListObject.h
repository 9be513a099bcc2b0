// One object read from an object list: a copy of what the host listed, which lives until the
// caller releases it, whatever becomes of its list.
#pragma once

#include <string>

#include "client/objectlist/ObjectListKind.h"
#include "client/objectlist/ObjectListPage.h"

struct OlListObject {
  OlListObject(const objectlist::ObjectListKind& kind, objectlist::ListedObjectText listed)
      : kind(kind), listed(std::move(listed)) {}

  // Copies the attribute as OlGetObjectAttribute states it: 0, OL_BUFFER_TOO_SHORT or
  // OL_FAILED, with the reason of a failure in *reason.
  int attribute(DWORD key, WCHAR* buffer, DWORD bufferLength, DWORD* neededLength,
                DWORD* dataType, std::string* reason) const;

  const objectlist::ObjectListKind& kind;
  objectlist::ListedObjectText listed;
};
