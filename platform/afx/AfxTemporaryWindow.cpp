/*
 * Picks the C++ class for a window by comparing its window class name with a table, then stores
 * the handle in the new object.
 */
#include "platform/afx/AfxTemporaryWindow.h"

#include <iterator>

#include "platform/afx/CButton.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CEdit.h"
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CStatic.h"
#include "platform/afx/CString.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"

namespace {

template <class Control>
std::unique_ptr<CWnd> Make() {
  return std::make_unique<Control>();
}

struct ControlClass {
  LPCWSTR name;
  std::unique_ptr<CWnd> (*make)();
};

constexpr ControlClass kControlClasses[] = {
    {WC_STATICW, &Make<CStatic>},     {WC_BUTTONW, &Make<CButton>},
    {WC_EDITW, &Make<CEdit>},         {WC_COMBOBOXW, &Make<CComboBox>},
    {WC_LISTVIEWW, &Make<CListCtrl>},
};

}  // namespace

std::unique_ptr<CWnd> AfxNewTemporaryWindow(HWND window) {
  // Zero-filled, so if GetClassNameW fails the name stays empty, matches no entry and the result
  // is a plain CWnd.
  WCHAR name[64] = {};
  ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
  CString className(name);
  std::unique_ptr<CWnd> object;
  for (const ControlClass& known : kControlClasses) {
    // Window class names ignore case, so "EDIT" must match just as "Edit" does.
    if (className.CompareNoCase(known.name) == 0) {
      object = known.make();
      break;
    }
  }
  if (!object) object = std::make_unique<CWnd>();
  object->m_hWnd = window;
  return object;
}
