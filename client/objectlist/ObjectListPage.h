// One call of the host's object list program: the objects of a list's selection from one
// starting position, as many as a page holds, with the count of all the selection holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/programcall/Status.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

namespace objectlist {

// What a list asks the host for; texts as the caller gave them.
struct ObjectSelectionText {
  win32::WideString system;
  LPCWSTR objectType = nullptr;  // "*PRTF" or "*OUTQ"
  win32::WideString library;
  win32::WideString name;
};

// One object as the host listed it; texts without their trailing blanks.
struct ListedObjectText {
  win32::WideString name;
  win32::WideString library;
  win32::WideString description;
};

struct ObjectListPage {
  std::uint32_t first = 0;  // 0-based position of objects[0]
  std::uint32_t total = 0;  // objects the selection holds
  std::vector<ListedObjectText> objects;
};

// The most objects one call asks for: a receiver of 40,960 bytes.
inline constexpr std::uint32_t kPageObjects = 512;

// Calls the program for the page from `first`; Ok with the page filled, or the reason the
// call failed (the host's messages, an unreachable system, a malformed reply) as readable
// text.
programcall::Status FetchObjectListPage(const ObjectSelectionText& selection,
                                        std::uint32_t first, ObjectListPage* page);

}  // namespace objectlist
