// CString::LoadString: the string is found through the resource chain, so a module's strings
// come from its current resource library whichever module is asked.
#include "platform/afx/CString.h"
#include "platform/afx/ModuleStateChain.h"
#include "platform/win32/Resources.h"

BOOL CString::LoadString(UINT id) {
  LPCWSTR text = nullptr;
  int length = ::LoadStringW(AfxFindStringResourceHandle(id), id, reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0) return FALSE;
  *this = CString(text, length);
  return TRUE;
}
