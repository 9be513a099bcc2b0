#include "platform/linux/WindowDispatch.h"

#include <memory>

#include "platform/linux/WindowTable.h"
#include "platform/win32/LastError.h"

namespace win32 {
namespace {

// Far beyond the nesting of any dialog, well within the stack of the user-interface thread.
constexpr int kMaxNesting = 200;
int nesting = 0;

// Holds the record and counts the nesting for one call of a procedure.
class CallScope {
 public:
  explicit CallScope(HWND window) : record_(WindowTable::Instance().Pin(window)) { ++nesting; }
  ~CallScope() { --nesting; }
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

  // The record, or null (with the last error set) when the call must not be made.
  WindowRecord* record() const {
    if (record_ == nullptr) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    if (nesting > kMaxNesting) {
      SetLastError(ERROR_STACK_OVERFLOW);
      return nullptr;
    }
    return record_.get();
  }

 private:
  std::shared_ptr<WindowRecord> record_;
};

}  // namespace

LRESULT DispatchToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CallScope scope(window);
  WindowRecord* record = scope.record();
  if (record == nullptr || record->procedure == nullptr) return 0;
  return record->procedure(window, message, wParam, lParam);
}

LRESULT CallProcedure(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CallScope scope(window);
  if (scope.record() == nullptr || procedure == nullptr) return 0;
  return procedure(window, message, wParam, lParam);
}

INT_PTR CallDialogProcedure(DLGPROC procedure, HWND dialog, UINT message, WPARAM wParam,
                            LPARAM lParam) {
  CallScope scope(dialog);
  if (scope.record() == nullptr || procedure == nullptr) return 0;
  return procedure(dialog, message, wParam, lParam);
}

}  // namespace win32
