// CHandleMap: the objects a module state keeps for one kind of handle (windows, menus, GDI
// objects). A permanent object was attached by its owner (Attach, SubclassWindow) and stays
// until it is detached; a temporary one is made by FromHandle for a handle that has no
// permanent object, owned by the map and deleted when the temporary maps are unlocked
// (AfxUnlockTempMaps in platform/afx/AfxHandleMaps.h). A temporary object's handle is taken
// away before it is deleted, so deleting it never destroys the window, menu or font.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>

template <class Handle, class Object>
class CHandleMap {
 public:
  // Makes a new object for the handle, with the handle set in it.
  using MakeTemporary = std::unique_ptr<Object> (*)(Handle handle);
  // Takes the handle out of the object without releasing it.
  using ForgetHandle = void (*)(Object& object);

  CHandleMap(MakeTemporary make, ForgetHandle forget) : make_(make), forget_(forget) {}
  ~CHandleMap() { DeleteTemporaries(); }
  CHandleMap(const CHandleMap&) = delete;
  CHandleMap& operator=(const CHandleMap&) = delete;

  Object* LookupPermanent(Handle handle) const {
    auto found = permanent_.find(handle);
    return found == permanent_.end() ? nullptr : found->second;
  }
  Object* LookupTemporary(Handle handle) const {
    auto found = temporary_.find(handle);
    return found == temporary_.end() ? nullptr : found->second.get();
  }

  // The permanent object, else the temporary one, made now if there is none; null for null.
  Object* FromHandle(Handle handle) {
    if (handle == nullptr) return nullptr;
    if (Object* object = LookupPermanent(handle)) return object;
    if (Object* object = LookupTemporary(handle)) return object;
    auto made = make_(handle);
    Object* object = made.get();
    temporary_.emplace(handle, std::move(made));
    return object;
  }

  // Makes `object` the handle's permanent object; false for a null handle or one that has a
  // permanent object already.
  bool AttachPermanent(Handle handle, Object* object) {
    if (handle == nullptr || LookupPermanent(handle) != nullptr) return false;
    permanent_[handle] = object;
    return true;
  }
  // Forgets the handle's permanent object when it is `object`; another object stays.
  void DetachPermanent(Handle handle, const Object* object) {
    if (handle != nullptr && LookupPermanent(handle) == object) permanent_.erase(handle);
  }

  void DeleteTemporaries() {
    auto temporaries = std::move(temporary_);
    temporary_.clear();
    for (auto& entry : temporaries) forget_(*entry.second);
  }
  std::size_t TemporaryCount() const { return temporary_.size(); }

 private:
  MakeTemporary make_;
  ForgetHandle forget_;
  std::unordered_map<Handle, Object*> permanent_;
  std::unordered_map<Handle, std::unique_ptr<Object>> temporary_;
};
