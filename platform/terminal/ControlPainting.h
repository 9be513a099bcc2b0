// What a control's painter gets, and the painters of the controls the dialogs use. Each painter
// reads the control's state through its messages (BM_GETCHECK, CB_GETCURSEL, LVM_GETITEMTEXTW,
// ...), as a screen reader would, and draws it into its cells: a disabled control dims, the
// focused one puts the cursor where typing or Space acts. A painter draws what opens above the
// rest (a combo box's list) as an overlay, drawn once every window is.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/terminal/CellGrid.h"
#include "platform/terminal/CellMapping.h"
#include "platform/win32/WindowTypes.h"

namespace win32 {

struct PaintContext {
  CellGrid& grid;
  const CellMapping& mapping;
  HWND window = nullptr;
  CellRect cells;      // what the window's rectangle covers
  int line = 0;        // the row a single-line control shows on
  CellRect clip;       // its parent's client area
  bool enabled = true;
  bool focused = false;
  std::vector<std::function<void()>>& overlays;

  unsigned Base() const { return enabled ? kPlain : kDim; }
  CellRect Line() const { return CellRect{cells.left, line, cells.right, line + 1}; }
  // Clicks on the cells reach the control at the matching point of its client area.
  void Target(const CellRect& rect) const;
};

using ControlPainter = void (*)(PaintContext& context);

// The painter for the window's class (compared without case), or null for a class drawn only
// through its children (a dialog inside a dialog).
ControlPainter PainterFor(HWND window);

// The painters, one per control family.
void PaintButton(PaintContext& context);
void PaintStatic(PaintContext& context);
void PaintEdit(PaintContext& context);
void PaintComboBox(PaintContext& context);
void PaintListView(PaintContext& context);
void PaintTabControl(PaintContext& context);
void PaintUnknownControl(PaintContext& context);

// The row a combo box's field shows on, and the cells its own edit may use (left of "[v]").
int ComboBoxFieldRow(const CellMapping& mapping, HWND combo);
CellRect ComboBoxEditCells(const CellRect& combo, int fieldRow);

}  // namespace win32
