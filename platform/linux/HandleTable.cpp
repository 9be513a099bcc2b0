#include "platform/linux/HandleTable.h"

#include <atomic>

namespace win32 {

std::uintptr_t NextHandleValue() {
  // Starts well above the small integers that resource ids and ordinals use.
  static std::atomic<std::uintptr_t> next{0x10000};
  return next.fetch_add(4);
}

}  // namespace win32
