/*
 * Shows a box through the application object when there is one, otherwise through MessageBoxW with
 * the active window as owner, where helpId is dropped; the resource overload ends in the text one.
 */
#include "platform/afx/AfxMessageBox.h"

#include "platform/afx/CString.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/ModuleState.h"
#include "platform/win32/Window.h"

int AfxMessageBox(LPCTSTR text, UINT type, UINT helpId) {
  if (CWinApp* app = AfxGetApp()) return app->DoMessageBox(text, type, helpId);
  return MessageBoxW(GetActiveWindow(), text, AfxGetAppName(), type);
}

int AfxMessageBox(UINT idPrompt, UINT type, UINT helpId) {
  CString text;
  text.LoadString(idPrompt);
  if (helpId == static_cast<UINT>(-1)) helpId = idPrompt;
  return AfxMessageBox(text, type, helpId);
}
