// The classes every process has, and the common controls' registration.
#include "platform/linux/ControlProcedures.h"
#include "platform/linux/WindowClasses.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Cursor.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/LastError.h"

namespace win32 {
namespace {

// Describes a class with no owning instance, since hInstance stays null from the value
// initialisation. CS_GLOBALCLASS is added to whatever style is passed, so callers give just the
// styles particular to their control.
WNDCLASSEXW SystemClass(LPCWSTR name, WNDPROC procedure, int windowExtra, UINT style) {
  WNDCLASSEXW description{};
  description.cbSize = sizeof(WNDCLASSEXW);
  description.style = style | CS_GLOBALCLASS;
  description.lpfnWndProc = procedure;
  description.cbWndExtra = windowExtra;
  description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  description.lpszClassName = name;
  return description;
}

}  // namespace

void RegisterSystemClasses(WindowClasses& classes) {
  classes.Register(SystemClass(WC_BUTTONW, ButtonProcedure, 0, CS_DBLCLKS | CS_PARENTDC), true);
  classes.Register(SystemClass(WC_STATICW, StaticProcedure, 0, CS_DBLCLKS | CS_PARENTDC), true);
  classes.Register(SystemClass(WC_EDITW, EditProcedure, 0, CS_DBLCLKS | CS_PARENTDC), true);
  classes.Register(SystemClass(WC_COMBOBOXW, ComboBoxProcedure, 0, CS_DBLCLKS | CS_PARENTDC), true);
  // "#32770" is the Windows class name for dialogs. DLGWINDOWEXTRA reserves the per-window bytes
  // in which a dialog keeps its message result, procedure and user value; the controls above ask
  // for none.
  classes.Register(SystemClass(u"#32770", DefDlgProcW, DLGWINDOWEXTRA, CS_SAVEBITS | CS_DBLCLKS), true);
}

void RegisterListViewClass() {
  auto& classes = WindowClasses::Instance();
  // Looking first makes repeated InitCommonControlsEx calls harmless, as a class already present
  // is not registered again.
  if (classes.Find(WC_LISTVIEWW, nullptr) != nullptr) return;
  classes.Register(SystemClass(WC_LISTVIEWW, ListViewProcedure, 0, CS_DBLCLKS), true);
}

void RegisterTabControlClass() {
  auto& classes = WindowClasses::Instance();
  if (classes.Find(WC_TABCONTROLW, nullptr) != nullptr) return;
  classes.Register(SystemClass(WC_TABCONTROLW, TabControlProcedure, 0, CS_DBLCLKS | CS_PARENTDC), true);
}

}  // namespace win32

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls) {
  // The size must match exactly, so a structure whose dwSize was not filled in is refused before
  // its flags are read.
  if (controls == nullptr || controls->dwSize != sizeof(INITCOMMONCONTROLSEX)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The flags are independent bits, so one call can register both classes. Other bits have no
  // effect on the result.
  if ((controls->dwICC & ICC_LISTVIEW_CLASSES) != 0) win32::RegisterListViewClass();
  if ((controls->dwICC & ICC_TAB_CLASSES) != 0) win32::RegisterTabControlClass();
  return TRUE;
}
