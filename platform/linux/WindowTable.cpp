/*
 * Keeps the window records in a map by handle, and their z-order in separate lists of handles: a
 * parent's children, or the top-level list. Add enters a window in both and Remove takes it out of
 * both, with SiblingList choosing the list from the record's parent. Find lends a plain pointer
 * that is good only while the record lives, whereas Pin shares ownership across a call that may
 * remove the window.
 */
#include "platform/linux/WindowTable.h"

#include <algorithm>

#include "platform/linux/HandleTable.h"

namespace win32 {

WindowTable& WindowTable::Instance() {
  static WindowTable* table = new WindowTable();  // windows left at exit die with the process
  return *table;
}

WindowRecord& WindowTable::Add(std::unique_ptr<WindowRecord> record) {
  // Windows, menus, fonts and cursors draw their numbers from one source, so no handle of one
  // kind can pass for another.
  record->handle = reinterpret_cast<HWND>(NextHandleValue());
  std::shared_ptr<WindowRecord> entered(std::move(record));
  SiblingList(*entered).push_back(entered->handle);
  // Taken before the pointer is moved into the map; the record itself stays where it is, so the
  // reference remains valid for the return.
  WindowRecord& added = *entered;
  windows_.emplace(added.handle, std::move(entered));
  return added;
}

WindowRecord* WindowTable::Find(HWND window) const {
  if (window == nullptr) return nullptr;
  auto found = windows_.find(window);
  return found == windows_.end() ? nullptr : found->second.get();
}

std::shared_ptr<WindowRecord> WindowTable::Pin(HWND window) const {
  if (window == nullptr) return nullptr;
  auto found = windows_.find(window);
  return found == windows_.end() ? nullptr : found->second;
}

void WindowTable::Remove(HWND window) {
  auto found = windows_.find(window);
  if (found == windows_.end()) return;
  WindowRecord& record = *found->second;
  auto& siblings = SiblingList(record);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
  record.destroyed = true;
  // Cleared silently, with no messages, so the getters do not hand out a handle that has left the
  // table.
  if (focus_ == window) focus_ = nullptr;
  if (active_ == window) active_ = nullptr;
  if (capture_ == window) capture_ = nullptr;
  // Comes last, because erasing frees the record at once if nobody has pinned it, and `record` is
  // used until here.
  windows_.erase(found);
}

std::vector<HWND>& WindowTable::SiblingList(const WindowRecord& window) {
  if (WindowRecord* parent = Find(window.parent)) return parent->children;
  return topLevel_;
}

const std::vector<HWND>& WindowTable::SiblingsOf(const WindowRecord& window) const {
  if (WindowRecord* parent = Find(window.parent)) return parent->children;
  return topLevel_;
}

void WindowTable::Restack(const WindowRecord& window, HWND after, bool toBottom) {
  auto& siblings = SiblingList(window);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), window.handle), siblings.end());
  // Taken after the erase, which invalidates earlier iterators. For A, B, C, moving C after A
  // removes C, finds A, steps past it and gives A, C, B. If `after` is not a sibling, the window
  // lands at the bottom.
  auto at = siblings.begin();
  if (toBottom) {
    at = siblings.end();
  } else if (after != nullptr) {
    at = std::find(siblings.begin(), siblings.end(), after);
    if (at != siblings.end()) ++at;
  }
  siblings.insert(at, window.handle);
}

std::vector<HWND> WindowTable::OwnedBy(HWND owner) const {
  std::vector<HWND> owned;
  for (HWND handle : topLevel_) {
    // The lookup is not checked for null: this relies on each handle in the top-level list having
    // a record in the map.
    if (Find(handle)->owner == owner) owned.push_back(handle);
  }
  return owned;
}

bool WindowTable::AnyOfClass(const WindowClass* windowClass) const {
  return std::any_of(windows_.begin(), windows_.end(), [&](const auto& entry) {
    return entry.second->windowClass.get() == windowClass;
  });
}

}  // namespace win32
