/*
 * Builds a property sheet's dialog template in memory and later sizes the finished window around
 * its pages. SheetTemplate gives the controls provisional places; LayOutSheet then works outward
 * in pixels from the page size to the tab control, the button row and the window frame. Both walk
 * the same button table, so ids, sizes and order agree. A button to be left out must be hidden
 * before LayOutSheet runs, since visibility is read at that moment.
 */
#include "platform/linux/PropertySheetLayout.h"

#include <array>

#include "platform/linux/DialogTemplateWriter.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/MessageBox.h"

namespace win32 {
namespace {

// Margins and buttons in dialog units, as the system's sheets are laid out.
constexpr LONG kMargin = 7;
constexpr LONG kButtonGap = 4;
constexpr short kButtonWidth = 50;
constexpr short kButtonHeight = 14;

struct SheetButton {
  int id;
  std::u16string_view text;
  DWORD style;
};

// Table order is the tab order in the template and the left-to-right order on screen. Apply starts
// disabled and is enabled when a change is reported.
constexpr std::array<SheetButton, 4> kButtons{{
    {IDOK, u"OK", BS_DEFPUSHBUTTON},
    {IDCANCEL, u"Cancel", BS_PUSHBUTTON},
    {kApplyNowId, u"&Apply", BS_PUSHBUTTON | WS_DISABLED},
    {IDHELP, u"Help", BS_PUSHBUTTON},
}};

RECT ToPixels(HWND sheet, LONG left, LONG top, LONG right, LONG bottom) {
  RECT rect{left, top, right, bottom};
  MapDialogRect(sheet, &rect);
  return rect;
}

RECT Moved(RECT rect, LONG left, LONG top) {
  return RECT{left, top, left + rect.right - rect.left, top + rect.bottom - rect.top};
}

// Reads the control's own style bit. IsWindowVisible would also ask the sheet, whose template
// lacks WS_VISIBLE, and so would fail for every button before the sheet is shown.
bool Shown(HWND control) { return (GetWindowLongW(control, GWL_STYLE) & static_cast<LONG>(WS_VISIBLE)) != 0; }

}  // namespace

std::vector<BYTE> SheetTemplate() {
  DialogTemplateWriter::Frame frame;
  frame.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_3DLOOK | DS_CONTEXTHELP;
  frame.exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  frame.cx = 212;
  frame.cy = 188;
  DialogTemplateWriter writer(frame, false);
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_CLIPSIBLINGS, 0, 4, 4, 204, 160,
              static_cast<DWORD>(kSheetTabId), WC_TABCONTROLW, 0, u""});
  for (const SheetButton& button : kButtons) {
    writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | button.style, 0, 0, 168, kButtonWidth, kButtonHeight,
                static_cast<DWORD>(button.id), {}, 0x0080, button.text});
  }
  return writer.bytes();
}

RECT LayOutSheet(HWND sheet, SIZE pageUnits) {
  RECT margin = ToPixels(sheet, 0, 0, kMargin, kMargin);
  RECT page = ToPixels(sheet, 0, 0, pageUnits.cx, pageUnits.cy);
  RECT tab{margin.right, margin.bottom, margin.right + page.right, margin.bottom + page.bottom};
  HWND tabControl = GetDlgItem(sheet, kSheetTabId);
  SendMessageW(tabControl, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&tab));
  // Growing the page area to a whole tab control pushes its left and top edges outward, so it is
  // moved back to the margin with its size kept.
  tab = Moved(tab, margin.right, margin.bottom);
  MoveWindow(tabControl, tab.left, tab.top, tab.right - tab.left, tab.bottom - tab.top, FALSE);

  RECT button = ToPixels(sheet, 0, 0, kButtonWidth, kButtonHeight);
  RECT gap = ToPixels(sheet, 0, 0, kButtonGap, kButtonGap);
  LONG top = tab.bottom + margin.bottom;
  LONG right = tab.right;
  // Right-aligned, the hidden ones leaving no gap.
  for (auto at = kButtons.rbegin(); at != kButtons.rend(); ++at) {
    // Walks from the right edge leftward. With that edge at 300, buttons 75 wide, a gap of 6 and
    // Help hidden, Apply starts at 225, Cancel at 144 and OK at 63.
    HWND control = GetDlgItem(sheet, at->id);
    if (!Shown(control)) continue;
    MoveWindow(control, right - button.right, top, button.right, button.bottom, FALSE);
    right -= button.right + gap.right;
  }
  RECT frame{0, 0, tab.right + margin.right, top + button.bottom + margin.bottom};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(sheet, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(sheet, GWL_EXSTYLE)));
  SetWindowPos(sheet, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  // Measured from the tab control's own corner, then shifted by its position to give client
  // coordinates of the sheet.
  RECT display{0, 0, tab.right - tab.left, tab.bottom - tab.top};
  SendMessageW(tabControl, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  return Moved(display, tab.left + display.left, tab.top + display.top);
}

}  // namespace win32
