/*
 * Finds a prompt's text by number and shows it in a message box. A string resource wins over the
 * built-in table, and the chosen text has its inserts filled before it reaches AfxMessageBox.
 */
#include "platform/afx/AfxFrameworkStrings.h"

#include "platform/afx/AfxFormatString.h"
#include "platform/afx/AfxMessageBox.h"
#include "platform/afx/ModuleStateChain.h"
#include "platform/win32/MessageBox.h"

namespace {

struct FrameworkString {
  UINT id;
  LPCWSTR text;
};

constexpr FrameworkString kFrameworkStrings[] = {
    {AFX_IDP_PARSE_INT, _T("Please enter an integer.")},
    {AFX_IDP_PARSE_REAL, _T("Please enter a number.")},
    {AFX_IDP_PARSE_INT_RANGE, _T("Please enter an integer between %1 and %2.")},
    {AFX_IDP_PARSE_REAL_RANGE, _T("Please enter a number between %1 and %2.")},
    {AFX_IDP_PARSE_STRING_SIZE, _T("Please enter no more than %1 characters.")},
    {AFX_IDP_PARSE_RADIO_BUTTON, _T("Please select a button.")},
    {AFX_IDP_PARSE_BYTE, _T("Please enter an integer between 0 and 255.")},
    {AFX_IDP_PARSE_UINT, _T("Please enter a positive integer.")},
};

}  // namespace

CString AfxLoadFrameworkString(UINT id) {
  CString text;
  // An empty resource string counts as absent, so the table still supplies its text.
  if (text.LoadString(id) && !text.IsEmpty()) return text;
  for (const FrameworkString& known : kFrameworkStrings) {
    if (known.id == id) return CString(known.text);
  }
  return CString();
}

void AfxShowFrameworkPrompt(UINT id, LPCTSTR insert1, LPCTSTR insert2) {
  CString prompt;
  // AFX_IDP_PARSE_INT_RANGE with "1" and "9" becomes "Please enter an integer between 1 and 9."
  AfxFormatString2(prompt, AfxLoadFrameworkString(id), insert1, insert2);
  AfxMessageBox(prompt, MB_ICONEXCLAMATION, id);
}
