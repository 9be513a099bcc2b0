// Window and client rectangles. The frame is drawn by nobody here, but its size is kept as a
// classic Windows theme has it, so client areas, dialog sizes and points convert as they do on
// Windows: a thick frame of 4 pixels, a dialog frame of 3, a border of 1, a client edge of 2,
// a caption and a menu bar of 19 each.
#include <algorithm>

#include "platform/linux/WindowAccess.h"
#include "platform/win32/Messages.h"

namespace {

using win32::WindowRecord;

constexpr LONG kThickFrame = 4;
constexpr LONG kDialogFrame = 3;
constexpr LONG kBorder = 1;
constexpr LONG kClientEdge = 2;
constexpr LONG kStaticEdge = 1;
constexpr LONG kCaption = 19;
constexpr LONG kMenuBar = 19;

// The frame around the client area: left, top, right, bottom.
RECT FrameInsets(DWORD style, DWORD exStyle, bool menu) {
  LONG frame = 0;
  // Only one of these frames applies, the thickest first. WS_CAPTION contains the WS_DLGFRAME bit,
  // so a captioned window without WS_THICKFRAME gets the dialog frame.
  if ((style & WS_THICKFRAME) != 0) {
    frame = kThickFrame;
  } else if ((style & WS_DLGFRAME) != 0 || (exStyle & WS_EX_DLGMODALFRAME) != 0) {
    frame = kDialogFrame;
  } else if ((style & WS_BORDER) != 0) {
    frame = kBorder;
  }
  // The edges add to whichever frame was chosen, and to each other.
  if ((exStyle & WS_EX_CLIENTEDGE) != 0) frame += kClientEdge;
  if ((exStyle & WS_EX_STATICEDGE) != 0) frame += kStaticEdge;
  LONG top = frame;
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so both must be set; a plain nonzero test
  // would give a caption to a window with only a border. A thick frame with caption and menu has a
  // top inset of 4 + 19 + 19 = 42 and 4 on the other sides.
  if ((style & WS_CAPTION) == WS_CAPTION) top += kCaption;
  if (menu) top += kMenuBar;
  return RECT{frame, top, frame, frame};
}

// A child never counts a menu bar, whatever its menu field holds.
RECT InsetsOf(const WindowRecord& record) {
  return FrameInsets(record.style, record.exStyle,
                     (record.style & WS_CHILD) == 0 && record.menu != nullptr);
}

// The screen position of the window's top-left corner.
POINT ScreenOrigin(const WindowRecord& record) {
  POINT origin{record.rect.left, record.rect.top};
  // A top-level rectangle is already in screen coordinates. A child's is relative to its parent's
  // client area, so the parent's origin and insets are added, recursively. A child at (10, 10) in
  // a captioned dialog at (100, 50) with insets 3 and 22 lies at (113, 82).
  if ((record.style & WS_CHILD) == 0) return origin;
  WindowRecord* parent = win32::Windows().Find(record.parent);
  if (parent == nullptr) return origin;
  POINT parentOrigin = ScreenOrigin(*parent);
  RECT insets = InsetsOf(*parent);
  return POINT{origin.x + parentOrigin.x + insets.left, origin.y + parentOrigin.y + insets.top};
}

POINT ClientOrigin(const WindowRecord& record) {
  POINT origin = ScreenOrigin(record);
  RECT insets = InsetsOf(record);
  return POINT{origin.x + insets.left, origin.y + insets.top};
}

// Notifies only when the visible bit really changes, so showing a visible window or hiding a
// hidden one does nothing. The record is looked up by handle and a missing one is ignored.
void ApplyVisibility(HWND window, UINT flags) {
  WindowRecord* record = win32::Windows().Find(window);
  if (record == nullptr) return;
  bool wasVisible = (record->style & WS_VISIBLE) != 0;
  if ((flags & SWP_SHOWWINDOW) != 0 && !wasVisible) {
    record->style |= WS_VISIBLE;
    win32::Notify(win32::WindowEventKind::kVisibilityChanged, window);
  } else if ((flags & SWP_HIDEWINDOW) != 0 && wasVisible) {
    record->style &= ~WS_VISIBLE;
    win32::Notify(win32::WindowEventKind::kVisibilityChanged, window);
  }
}

void ApplyPlacement(WindowRecord& record, const WINDOWPOS& position) {
  RECT& rect = record.rect;
  // The size is taken before the corner moves, because the right and bottom edges are rebuilt from
  // it. With SWP_NOSIZE, a rectangle (10, 10, 110, 60) moved to (30, 20) becomes (30, 20, 130, 70)
  // and keeps its 100 by 50.
  LONG width = rect.right - rect.left;
  LONG height = rect.bottom - rect.top;
  if ((position.flags & SWP_NOMOVE) == 0) {
    rect.left = position.x;
    rect.top = position.y;
  }
  if ((position.flags & SWP_NOSIZE) == 0) {
    // Negative sizes become 0, so right is not left of left and bottom is not above top.
    width = std::max(position.cx, 0);
    height = std::max(position.cy, 0);
  }
  rect.right = rect.left + width;
  rect.bottom = rect.top + height;
  if ((position.flags & SWP_NOZORDER) == 0) {
    HWND after = position.hwndInsertAfter;
    bool bottom = after == HWND_BOTTOM;
    // The topmost values are treated as a plain move to the top; no separate topmost group is
    // kept. These special values are not handles of siblings, so they must not reach Restack as
    // the window to go after.
    bool top = after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST;
    win32::Windows().Restack(record, top || bottom ? nullptr : after, bottom);
  }
}

}  // namespace

BOOL GetWindowRect(HWND window, LPRECT rect) {
  WindowRecord* record = win32::Lookup(window);
  if (record == nullptr || rect == nullptr) return FALSE;
  // The stored rectangle gives the size, but its corner may be relative to a parent, so the screen
  // origin is worked out separately.
  POINT origin = ScreenOrigin(*record);
  *rect = RECT{origin.x, origin.y, origin.x + (record->rect.right - record->rect.left),
               origin.y + (record->rect.bottom - record->rect.top)};
  return TRUE;
}

BOOL GetClientRect(HWND window, LPRECT rect) {
  WindowRecord* record = win32::Lookup(window);
  if (record == nullptr || rect == nullptr) return FALSE;
  RECT insets = InsetsOf(*record);
  // A 200 by 100 window with insets 3, 22, 3, 3 has a client area of 194 by 75. A window smaller
  // than its frame gets 0 rather than a negative size.
  LONG width = record->rect.right - record->rect.left - insets.left - insets.right;
  LONG height = record->rect.bottom - record->rect.top - insets.top - insets.bottom;
  *rect = RECT{0, 0, std::max<LONG>(width, 0), std::max<LONG>(height, 0)};
  return TRUE;
}

BOOL ClientToScreen(HWND window, LPPOINT point) {
  WindowRecord* record = win32::Lookup(window);
  if (record == nullptr || point == nullptr) return FALSE;
  POINT origin = ClientOrigin(*record);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

BOOL ScreenToClient(HWND window, LPPOINT point) {
  WindowRecord* record = win32::Lookup(window);
  if (record == nullptr || point == nullptr) return FALSE;
  POINT origin = ClientOrigin(*record);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
  if (rect == nullptr) return FALSE;
  // The reverse of the subtraction in GetClientRect, using the same insets: a client rectangle (0,
  // 0, 194, 75) with a caption and dialog frame grows to (-3, -22, 197, 78), which is 200 by 100.
  RECT insets = FrameInsets(style, exStyle, menu != FALSE);
  rect->left -= insets.left;
  rect->top -= insets.top;
  rect->right += insets.right;
  rect->bottom += insets.bottom;
  return TRUE;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
  if (win32::Lookup(window) == nullptr) return FALSE;
  WINDOWPOS position{window, insertAfter, x, y, width, height, flags};
  if ((flags & SWP_NOSENDCHANGING) == 0) {
    // The handler gets the address of the local structure, so its changes to position, size or
    // flags are what is applied below.
    SendMessageW(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
  }
  // Looked up again because the handler may have destroyed the window; a record pointer from
  // before the message could dangle.
  WindowRecord* record = win32::Windows().Find(window);
  if (record == nullptr) return FALSE;
  ApplyPlacement(*record, position);
  ApplyVisibility(window, position.flags);
  // Sent after the rectangle, z-order and visible bit are updated, so a handler that queries the
  // window sees the new state.
  SendMessageW(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
  return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  // A null insertAfter equals HWND_TOP, so without SWP_NOZORDER each move would also raise the
  // window.
  return SetWindowPos(window, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : SWP_NOREDRAW));
}
