// One object list: its system and kind, its filters and where it stands (made, prepared,
// open), and the page of objects the host sent last. The operations of ObjectList.h check the
// order they are called in here; each failure is a readable reason.
#pragma once

#include <cstdint>
#include <memory>

#include "client/objectlist/ObjectListKind.h"
#include "client/objectlist/ObjectListPage.h"
#include "client/objectlist/OlListObject.h"
#include "client/programcall/Status.h"

struct OlObjectList {
 public:
  OlObjectList(win32::WideString system, const objectlist::ObjectListKind& kind);

  programcall::Status prepare();
  programcall::Status setFilter(DWORD key, LPCWSTR value);
  programcall::Status open(DWORD mode);
  programcall::Status size(DWORD* count) const;
  // A new object the caller owns.
  programcall::Status object(DWORD index, std::unique_ptr<OlListObject>* object);
  programcall::Status close();

 private:
  enum class State { Made, Prepared, Open };

  programcall::Status Refused(const char* operation, const char* needed) const;

  const objectlist::ObjectListKind& kind_;
  objectlist::ObjectSelectionText selection_;
  State state_ = State::Made;
  objectlist::ObjectListPage page_;
};
