// A process-wide table of the objects that Windows functions hand out as handles (open files,
// open registry keys). A handle is an opaque number that never repeats within the process, so
// a closed or forged handle is always recognised as invalid (never confused with another
// object's), and handles of different tables never collide. Entries are shared pointers: an
// operation that found an entry keeps it alive even when another thread closes the handle
// meanwhile. Safe from any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace win32 {

// A fresh handle value for any table of the process: non-zero, a multiple of 4, never
// INVALID_HANDLE_VALUE and never handed out twice.
std::uintptr_t NextHandleValue();

template <typename Entry>
class HandleTable {
 public:
  // Enters `entry` and returns its new handle value.
  std::uintptr_t Add(std::shared_ptr<Entry> entry) {
    std::uintptr_t handle = NextHandleValue();
    std::lock_guard lock(mutex_);
    entries_.emplace(handle, std::move(entry));
    return handle;
  }

  // The entry of `handle`, or null when the handle is not (or no longer) in the table.
  std::shared_ptr<Entry> Find(std::uintptr_t handle) const {
    std::lock_guard lock(mutex_);
    auto at = entries_.find(handle);
    return at == entries_.end() ? nullptr : at->second;
  }

  // Takes `handle` out of the table and returns its entry, or null when it was not there.
  std::shared_ptr<Entry> Remove(std::uintptr_t handle) {
    std::lock_guard lock(mutex_);
    auto at = entries_.find(handle);
    if (at == entries_.end()) return nullptr;
    std::shared_ptr<Entry> entry = std::move(at->second);
    entries_.erase(at);
    return entry;
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::uintptr_t, std::shared_ptr<Entry>> entries_;
};

}  // namespace win32
