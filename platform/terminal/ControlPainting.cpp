/*
 * Picks the function that draws a control by looking its class name up in a fixed table, with a
 * fallback that shows just the window's text for a class the table doesn't hold.
 */
#include "platform/terminal/ControlPainting.h"

#include <array>
#include <utility>

#include "platform/extras/WindowFacts.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"

namespace win32 {
namespace {

constexpr std::array<std::pair<WideStringView, ControlPainter>, 6> kPainters{{
    {WC_BUTTONW, PaintButton},
    {WC_STATICW, PaintStatic},
    {WC_EDITW, PaintEdit},
    {WC_COMBOBOXW, PaintComboBox},
    {WC_LISTVIEWW, PaintListView},
    {WC_TABCONTROLW, PaintTabControl},
}};

}  // namespace

void PaintContext::Target(const CellRect& rect) const { mapping.TargetClient(grid, window, rect); }

ControlPainter PainterFor(HWND window) {
  const WideString className = ReadClassName(window);
  for (const auto& [name, painter] : kPainters) {
    if (SameClassName(name, className)) return painter;
  }
  // Tested after the table and before the fallback: a nested dialog must yield null here, or it
  // would be painted as an unknown control.
  if (SameClassName(className, kDialogClass)) return nullptr;
  return PaintUnknownControl;
}

void PaintUnknownControl(PaintContext& context) {
  context.grid.Put(context.cells.left, context.line, ReadWindowText(context.window), context.Base(), context.clip);
  context.Target(context.cells);
  if (context.focused) context.grid.SetCursor(context.cells.left, context.line);
}

}  // namespace win32
