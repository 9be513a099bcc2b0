#include "platform/linux/WindowTable.h"

#include <algorithm>

namespace win32 {

WindowTable& WindowTable::Instance() {
  static WindowTable* table = new WindowTable();  // windows left at exit die with the process
  return *table;
}

WindowRecord& WindowTable::Add(WindowRecord record) {
  nextHandle_ += 4;  // spaced like real handles; never reused
  record.handle = reinterpret_cast<HWND>(nextHandle_);
  auto entered = std::make_unique<WindowRecord>(std::move(record));
  if (WindowRecord* parent = Find(entered->parent)) parent->children.push_back(entered->handle);
  WindowRecord& added = *entered;
  windows_.emplace(added.handle, std::move(entered));
  return added;
}

WindowRecord* WindowTable::Find(HWND window) {
  if (window == nullptr) return nullptr;
  auto found = windows_.find(window);
  return found == windows_.end() ? nullptr : found->second.get();
}

void WindowTable::Destroy(HWND window) {
  WindowRecord* record = Find(window);
  if (record == nullptr) return;
  // Children and owned windows go first, so every link they hold is still valid.
  std::vector<HWND> dependents = record->children;
  std::vector<HWND> owned = OwnedBy(window);
  dependents.insert(dependents.end(), owned.begin(), owned.end());
  for (HWND dependent : dependents) Destroy(dependent);

  record = Find(window);
  if (record == nullptr) return;
  Unlink(*record);
  if (active_ == window) active_ = nullptr;
  windows_.erase(window);
}

void WindowTable::Unlink(const WindowRecord& record) {
  WindowRecord* parent = Find(record.parent);
  if (parent == nullptr) return;
  auto& siblings = parent->children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), record.handle), siblings.end());
}

std::vector<HWND> WindowTable::OwnedBy(HWND owner) const {
  std::vector<HWND> owned;
  for (const auto& [handle, record] : windows_) {
    if (record->owner == owner) owned.push_back(handle);
  }
  return owned;
}

}  // namespace win32
