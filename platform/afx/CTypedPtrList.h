// CTypedPtrList<BASE_CLASS, TYPE>: a CObList or CPtrList whose elements are pointers of one
// type, so callers add and read TYPE without casts. The list does not own what its elements
// point to. Elements are read by value; SetAt changes one.
#pragma once

#include "platform/afx/Position.h"

template <class BASE_CLASS, class TYPE>
class CTypedPtrList : public BASE_CLASS {
 public:
  explicit CTypedPtrList(int blockSize = 10) : BASE_CLASS(blockSize) {}

  // REQUIRES (these four): the list is not empty.
  TYPE GetHead() const { return static_cast<TYPE>(BASE_CLASS::GetHead()); }
  TYPE GetTail() const { return static_cast<TYPE>(BASE_CLASS::GetTail()); }
  TYPE RemoveHead() { return static_cast<TYPE>(BASE_CLASS::RemoveHead()); }
  TYPE RemoveTail() { return static_cast<TYPE>(BASE_CLASS::RemoveTail()); }

  POSITION AddHead(TYPE value) { return BASE_CLASS::AddHead(value); }
  POSITION AddTail(TYPE value) { return BASE_CLASS::AddTail(value); }

  // REQUIRES (these): pos is not null.
  TYPE GetNext(POSITION& pos) const { return static_cast<TYPE>(BASE_CLASS::GetNext(pos)); }
  TYPE GetPrev(POSITION& pos) const { return static_cast<TYPE>(BASE_CLASS::GetPrev(pos)); }
  TYPE GetAt(POSITION pos) const { return static_cast<TYPE>(BASE_CLASS::GetAt(pos)); }
  void SetAt(POSITION pos, TYPE value) { BASE_CLASS::SetAt(pos, value); }

  POSITION InsertBefore(POSITION pos, TYPE value) { return BASE_CLASS::InsertBefore(pos, value); }
  POSITION InsertAfter(POSITION pos, TYPE value) { return BASE_CLASS::InsertAfter(pos, value); }
  POSITION Find(TYPE value, POSITION startAfter = nullptr) const { return BASE_CLASS::Find(value, startAfter); }
};
