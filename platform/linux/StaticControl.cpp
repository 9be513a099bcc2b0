// The "Static" class: text labels, icons and frames. A label is never a tab stop; with SS_NOTIFY
// it tells its parent about clicks.
#include "platform/linux/ControlProcedures.h"
#include "platform/linux/ControlSupport.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"

namespace win32 {
namespace {

struct StaticState : ControlState {
  // A borrowed handle: the control stores and returns it but does not destroy it.
  HICON icon = nullptr;
};

bool Notifies(HWND label) { return (StyleOf(label) & SS_NOTIFY) != 0; }

LRESULT HandleStaticMessage(HWND label, StaticState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE: return DLGC_STATIC;
    case STM_SETICON: {
      // The old icon goes back to the sender, which can then free it; a null wParam leaves the
      // label without an icon.
      HICON previous = state.icon;
      state.icon = reinterpret_cast<HICON>(wParam);
      Notify(WindowEventKind::kStyleChanged, label);
      return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETICON: return reinterpret_cast<LRESULT>(state.icon);
    case WM_LBUTTONUP:
      if (Notifies(label)) NotifyParent(label, STN_CLICKED);
      return 0;
    // This message arrives because RegisterSystemClasses gives the class CS_DBLCLKS.
    case WM_LBUTTONDBLCLK:
      if (Notifies(label)) NotifyParent(label, STN_DBLCLK);
      return 0;
    default: return DefWindowProcW(label, message, wParam, lParam);
  }
}

}  // namespace

LRESULT CALLBACK StaticProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
  // The state is attached at WM_NCCREATE, before the lookup below, so that message already finds
  // it. Messages that come while there is no state, such as the WM_GETMINMAXINFO sent ahead of
  // WM_NCCREATE, get the default handling.
  if (message == WM_NCCREATE) AttachControlState<StaticState>(label);
  auto* state = ControlStateOf<StaticState>(label);
  if (state == nullptr) return DefWindowProcW(label, message, wParam, lParam);
  LRESULT result = 0;
  if (HandleFontMessage(*state, message, wParam, result)) return result;
  return HandleStaticMessage(label, *state, message, wParam, lParam);
}

}  // namespace win32
