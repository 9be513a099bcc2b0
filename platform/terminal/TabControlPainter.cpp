// Tab controls: the tabs in one row, each where the control places it, the current one in
// brackets and reversed, and the frame of the page area under them. The pages themselves are windows of
// their own, drawn over the frame's inside.
#include <string>

#include "platform/terminal/ControlPainting.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

namespace win32 {
namespace {

constexpr int kTextCapacity = 128;

std::u16string TabText(HWND tab, int index) {
  WCHAR text[kTextCapacity] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = kTextCapacity;
  if (SendMessageW(tab, TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) == FALSE) return {};
  return text;
}

}  // namespace

void PaintTabControl(PaintContext& context) {
  CellRect tabs{context.cells.left, context.cells.top, context.cells.right, context.cells.top + 1};
  CellRect frame{context.cells.left, context.cells.top + 1, context.cells.right, context.cells.bottom};
  context.grid.Frame(frame, context.Base(), context.clip);
  auto count = static_cast<int>(SendMessageW(context.window, TCM_GETITEMCOUNT, 0, 0));
  auto selected = static_cast<int>(SendMessageW(context.window, TCM_GETCURSEL, 0, 0));
  POINT origin{0, 0};
  ClientToScreen(context.window, &origin);
  int next = tabs.left + 1;
  for (int index = 0; index < count; ++index) {
    RECT rect{};
    if (SendMessageW(context.window, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)) == FALSE) continue;
    std::u16string text = TabText(context.window, index);
    std::u16string label = index == selected ? u"[" + text + u"]" : u" " + text + u" ";
    int left = std::max(next, context.mapping.Column(rect.left + origin.x) + 1);
    unsigned attributes = context.Base() | (index == selected ? kReverse | kBold : kPlain);
    CellRect cell{left, tabs.top, left + static_cast<int>(label.size()), tabs.bottom};
    context.grid.PutLabel(left, tabs.top, label, attributes, CellRect{tabs.left, tabs.top, tabs.right, tabs.bottom});
    context.grid.SetTarget(cell, context.window, POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    if (context.focused && index == selected) context.grid.SetCursor(left + 1, tabs.top);
    next = cell.right + 1;
  }
}

}  // namespace win32
