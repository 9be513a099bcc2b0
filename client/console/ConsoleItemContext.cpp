#include "client/console/ConsoleItemContext.h"

namespace {

// Far more than any system text; a longer answer is taken as no text rather than allocated.
constexpr UINT kLongestSystemText = 4096;

}  // namespace

ConsoleItemContext::ConsoleItemContext(IUnknown* dataObject) {
  void* item = nullptr;
  if (dataObject != nullptr && SUCCEEDED(dataObject->QueryInterface(IID_IConsoleItemData, &item))) {
    item_ = static_cast<IConsoleItemData*>(item);
  }
}

ConsoleItemContext::~ConsoleItemContext() {
  if (item_ != nullptr) item_->Release();
}

win32::WideString ConsoleItemContext::SystemText() const {
  if (item_ == nullptr) return {};
  UINT length = 0;
  if (item_->GetSystemText(nullptr, 0, &length) != E_NOT_SUFFICIENT_BUFFER) return {};
  if (length > kLongestSystemText) return {};
  win32::WideString text(length + 1, 0);  // room for the terminator
  if (FAILED(item_->GetSystemText(text.data(), length + 1, &length))) return {};
  text.resize(win32::WideLengthBounded(text.c_str(), length));
  return text;
}
