/*
 * Maps the button-set bits of a message box style to result codes, picks the default among them,
 * and gives each code its English label. Icon and other style bits are masked off first.
 */
#include "platform/extras/MessageBoxButtons.h"

#include "platform/win32/MessageBox.h"

namespace win32 {

std::vector<int> MessageBoxButtons(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_OK: return {IDOK};
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE: return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default: return {};
  }
}

int DefaultMessageBoxButton(UINT style) {
  std::vector<int> buttons = MessageBoxButtons(style);
  if (buttons.empty()) return 0;
  // The default-button bits become a zero-based index: MB_DEFBUTTON2 (0x100) gives 1. MB_YESNO
  // with MB_DEFBUTTON3 (0x200) gives 2, past its two buttons, so IDYES is returned.
  std::size_t index = (style & MB_DEFMASK) >> 8;
  return index < buttons.size() ? buttons[index] : buttons.front();
}

win32::WideStringView MessageBoxButtonLabel(int result) {
  switch (result) {
    case IDOK: return _T("OK");
    case IDCANCEL: return _T("Cancel");
    case IDABORT: return _T("Abort");
    case IDRETRY: return _T("Retry");
    case IDIGNORE: return _T("Ignore");
    case IDYES: return _T("Yes");
    case IDNO: return _T("No");
    case IDCLOSE: return _T("Close");
    case IDHELP: return _T("Help");
    case IDTRYAGAIN: return _T("Try Again");
    case IDCONTINUE: return _T("Continue");
    default: return {};
  }
}

}  // namespace win32
