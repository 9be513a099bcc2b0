#include "platform/win32/MessageBox.h"

#include "platform/win32/LastError.h"
#include "platform/extras/MessageBoxButtons.h"
#include "platform/extras/Presenter.h"

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  if (win32::MessageBoxButtons(type).empty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  win32::MessageBoxRequest box;
  box.owner = owner;
  box.text = text != nullptr ? text : u"";
  box.caption = caption != nullptr ? caption : u"Error";
  box.style = type;
  return win32::CurrentPresenter().ShowMessageBox(box);
}
