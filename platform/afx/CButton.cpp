/*
 * Reads and changes a button through its window, caching no state in the object.
 */
#include "platform/afx/CButton.h"

#include "platform/win32/Controls.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)

CButton::~CButton() = default;

int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }

void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }

UINT CButton::GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }

// The low 16 bits are the control's own style; the high 16 hold the WS_ bits.
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFFFFu; }

void CButton::SetButtonStyle(UINT style, BOOL redraw) {
  SendMessage(BM_SETSTYLE, style & 0xFFFFu, redraw);
}
