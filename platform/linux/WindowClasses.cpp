/*
 * Holds the process's window classes in one list and finds them by name or atom within a scope: an
 * instance's own, global, or system. Register checks the description, refuses a duplicate in the
 * same scope and hands out an atom; Find searches the scopes from the narrowest to the widest.
 * Classes are shared pointers, so one taken out of the list lives on while something still holds
 * it.
 */
#include "platform/linux/WindowClasses.h"

#include <algorithm>

#include "platform/linux/ControlProcedures.h"
#include "platform/linux/WindowAccess.h"
#include "platform/win32/LastError.h"

namespace win32 {
namespace {

bool Matches(const WindowClass& windowClass, LPCWSTR nameOrAtom) {
  if (IS_INTRESOURCE(nameOrAtom)) {
    return windowClass.atom == static_cast<ATOM>(reinterpret_cast<UINT_PTR>(nameOrAtom));
  }
  return SameClassName(windowClass.name, nameOrAtom);
}

bool ValidDescription(const WNDCLASSEXW& description) {
  if (description.cbSize != sizeof(WNDCLASSEXW) || description.lpfnWndProc == nullptr) return false;
  if (description.lpszClassName == nullptr || description.cbWndExtra < 0 ||
      description.cbClsExtra < 0) {
    return false;
  }
  // An atom passes here because its pointer must not be read as text; Register then refuses it
  // itself.
  return IS_INTRESOURCE(description.lpszClassName) || description.lpszClassName[0] != 0;
}

}  // namespace

WindowClasses& WindowClasses::Instance() {
  static WindowClasses* classes = [] {
    auto* made = new WindowClasses();  // lives as long as the process, like its windows
    // The new object is passed in directly, since a call to Instance() from here would re-enter
    // the initialization of the static.
    RegisterSystemClasses(*made);
    return made;
  }();
  return *classes;
}

WindowClasses::WindowClasses() = default;

ATOM WindowClasses::Register(const WNDCLASSEXW& description, bool system) {
  if (!ValidDescription(description) || IS_INTRESOURCE(description.lpszClassName)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  bool global = system || (description.style & CS_GLOBALCLASS) != 0;
  // Only the same scope is searched, so a program can register its own "Button" beside the
  // system's, and Find then prefers the program's.
  if (FindExact(description.lpszClassName, description.hInstance, global, system) != nullptr) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  auto windowClass = std::make_shared<WindowClass>();
  windowClass->name = description.lpszClassName;
  // The dialog class keeps its well-known atom, so WC_DIALOG finds it.
  windowClass->atom = SameClassName(windowClass->name, kDialogClass) ? 0x8002 : nextAtom_++;
  windowClass->style = description.style;
  windowClass->procedure = description.lpfnWndProc;
  windowClass->classExtra = description.cbClsExtra;
  windowClass->windowExtra = description.cbWndExtra;
  windowClass->instance = description.hInstance;
  windowClass->icon = description.hIcon;
  windowClass->smallIcon = description.hIconSm;
  windowClass->cursor = description.hCursor;
  windowClass->background = description.hbrBackground;
  // The name is copied into the class, but this pointer is kept as it is, so a menu name given as
  // text must outlive the class's use.
  windowClass->menuName = description.lpszMenuName;
  windowClass->system = system;
  classes_.push_back(windowClass);
  return windowClass->atom;
}

std::shared_ptr<const WindowClass> WindowClasses::FindExact(LPCWSTR nameOrAtom, HINSTANCE instance,
                                                            bool global, bool system) const {
  for (const auto& windowClass : classes_) {
    if (windowClass->system != system || !Matches(*windowClass, nameOrAtom)) continue;
    bool classGlobal = system || (windowClass->style & CS_GLOBALCLASS) != 0;
    // A global search ignores the instance. A local one needs the same instance and skips classes
    // with CS_GLOBALCLASS, so each class belongs to just one scope.
    if (global ? classGlobal : (!classGlobal && windowClass->instance == instance)) {
      return windowClass;
    }
  }
  return nullptr;
}

std::shared_ptr<const WindowClass> WindowClasses::Find(LPCWSTR nameOrAtom, HINSTANCE instance) const {
  // Null would otherwise pass IS_INTRESOURCE and be searched for as atom 0.
  if (nameOrAtom == nullptr) return nullptr;
  if (auto local = FindExact(nameOrAtom, instance, false, false)) return local;
  if (auto global = FindExact(nameOrAtom, instance, true, false)) return global;
  return FindExact(nameOrAtom, instance, true, true);
}

bool WindowClasses::Remove(const std::shared_ptr<const WindowClass>& windowClass) {
  // Compares the pointers, not the names, so a class of the same name in another scope stays.
  auto at = std::find(classes_.begin(), classes_.end(), windowClass);
  if (at == classes_.end()) return false;
  classes_.erase(at);
  return true;
}

}  // namespace win32
