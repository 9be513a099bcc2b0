// The console's own interface on the data object it hands to property pages: what the item
// whose properties are shown is. Reached from the object's IUnknown through QueryInterface
// with IID_IConsoleItemData.
#pragma once

#include "platform/win32/Unknwn.h"

// {6B1C4E20-3A9D-4F57-9E0B-52D1A7C3F810}
extern const IID IID_IConsoleItemData;

struct IConsoleItemData : public IUnknown {
  // The item's system text as the console holds it (not yet checked or upper-cased). Stores
  // its length without the terminator in *length; when buffer holds bufferChars characters
  // and that is more than the length, copies the text zero-terminated and answers S_OK,
  // otherwise copies nothing and answers E_NOT_SUFFICIENT_BUFFER. E_POINTER for a null length.
  virtual HRESULT STDMETHODCALLTYPE GetSystemText(LPWSTR buffer, UINT bufferChars,
                                                  UINT* length) = 0;

 protected:
  ~IConsoleItemData() = default;
};
