// The console services library's item-context reader: what a property page learns of its item
// from the console's data object. The reader is valid only when the object answers the
// console's own interface (IConsoleItemData); for a null object or any other object it reports
// itself invalid and reads nothing. It holds its own reference on that interface, released
// when the reader goes, so the object's count is the same before and after.
#pragma once

#include "client/console/ConsoleItemData.h"
#include "platform/extras/TextEdges.h"

class ConsoleItemContext {
 public:
  // Borrows dataObject (may be null) for the constructor only.
  explicit ConsoleItemContext(IUnknown* dataObject);
  ~ConsoleItemContext();
  ConsoleItemContext(const ConsoleItemContext&) = delete;
  ConsoleItemContext& operator=(const ConsoleItemContext&) = delete;

  // True when the data object answers the console's interface.
  bool IsValid() const { return item_ != nullptr; }

  // The item's system text as the console holds it; empty when the reader is invalid or the
  // object gives no text.
  win32::WideString SystemText() const;

 private:
  IConsoleItemData* item_ = nullptr;
};
