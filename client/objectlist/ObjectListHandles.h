// Ownership of the host object-list library's handles and the client core library's error
// handle for one listing, for every caller of the library (the printer file browse, the output
// queue pick): each is given back on every exit of the scope that made it, in the
// reverse order of making, as the library wants it (objects, then the open list, then the list,
// then the error handle).
#pragma once

#include <utility>

#include "client/core/CoreErrorHandle.h"
#include "client/objectlist/ObjectList.h"

// An error handle made for the scope; null when none could be made, which the library takes.
class ScopedErrorHandle {
 public:
  ScopedErrorHandle() {
    if (CoreCreateErrorHandle(&handle_) != 0) handle_ = nullptr;
  }
  ~ScopedErrorHandle() {
    if (handle_ != nullptr) CoreDeleteErrorHandle(handle_);
  }
  ScopedErrorHandle(const ScopedErrorHandle&) = delete;
  ScopedErrorHandle& operator=(const ScopedErrorHandle&) = delete;

  CoreErrorHandle get() const { return handle_; }

 private:
  CoreErrorHandle handle_ = nullptr;
};

// Deletes the list the slot holds, if any.
class ScopedObjectList {
 public:
  ScopedObjectList() = default;
  ~ScopedObjectList() {
    if (list_ != nullptr) OlDeleteObjectList(list_, nullptr);
  }
  ScopedObjectList(const ScopedObjectList&) = delete;
  ScopedObjectList& operator=(const ScopedObjectList&) = delete;

  OlListHandle* slot() { return &list_; }
  OlListHandle get() const { return list_; }

 private:
  OlListHandle list_ = nullptr;
};

// Closes a list that was opened.
class ScopedOpenList {
 public:
  explicit ScopedOpenList(OlListHandle list) : list_(list) {}
  ~ScopedOpenList() { OlCloseObjectList(list_, nullptr); }
  ScopedOpenList(const ScopedOpenList&) = delete;
  ScopedOpenList& operator=(const ScopedOpenList&) = delete;

 private:
  OlListHandle list_;
};

// Releases the object the slot holds, if any.
class ScopedListObject {
 public:
  ScopedListObject() = default;
  ~ScopedListObject() {
    if (object_ != nullptr) OlReleaseListObject(object_, nullptr);
  }
  ScopedListObject(const ScopedListObject&) = delete;
  ScopedListObject& operator=(const ScopedListObject&) = delete;

  OlObjectHandle* slot() { return &object_; }
  OlObjectHandle get() const { return object_; }

 private:
  OlObjectHandle object_ = nullptr;
};
