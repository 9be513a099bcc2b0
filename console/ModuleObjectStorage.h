// Storage for an object of one of the module's classes, made as a console makes it: the console
// sets aside memory of the class's size (it knows the class from the module's published header)
// and the module's exported constructor, bound by number, builds the object in it. Until the
// constructor has run, the memory is plain storage and freed as such.
#pragma once

#include <new>
#include <utility>

template <typename Object>
class ModuleObjectStorage {
 public:
  ModuleObjectStorage() : storage_(::operator new(sizeof(Object))) {}
  ~ModuleObjectStorage() { ::operator delete(storage_); }
  ModuleObjectStorage(const ModuleObjectStorage&) = delete;
  ModuleObjectStorage& operator=(const ModuleObjectStorage&) = delete;

  // The storage, for the constructor.
  Object* get() const { return static_cast<Object*>(storage_); }
  // The constructor has run: the object is whole and owns the storage from now on.
  Object* Constructed() { return static_cast<Object*>(std::exchange(storage_, nullptr)); }

 private:
  void* storage_;
};
