// Where the window system's pixels land on a terminal. A character cell is 4 horizontal and 10
// vertical dialog units (6 by 16 pixels with the dialogs' 8-point font), so a dialog of 200 by
// 110 units has a client area of 50 columns by 11 rows, and a control moved in its template
// moves on screen too. Left, right, top and bottom edges round
// to the nearest cell; a single-line control shows on the row that holds its middle, which
// puts a label and the edit beside it on one row.
#pragma once

#include "platform/terminal/CellGrid.h"
#include "platform/win32/WindowTypes.h"

namespace win32 {

class CellMapping {
 public:
  // The cell size of the dialog: its base units, or the dialog font's when it is not a dialog.
  static SIZE CellSizeOf(HWND dialog);
  // The cell of the dialog font (MS Shell Dlg at 8 points) when nothing says otherwise.
  static constexpr SIZE kDefaultCell{6, 16};

  CellMapping() = default;
  // Screen pixel `origin` lands on the top left corner of cell (column, row).
  CellMapping(POINT origin, int column, int row, SIZE cell);

  int Column(LONG screenX) const;
  int Row(LONG screenY) const;
  // The cells a screen rectangle covers, at least one wide and one high when it is not empty.
  CellRect Cells(const RECT& screen) const;
  // The row a single-line control of that screen rectangle shows on.
  int LineRow(LONG screenTop, LONG screenBottom) const;
  // The screen pixel at the middle of the cell.
  POINT PixelOf(int column, int row) const;
  SIZE cell() const { return cell_; }

  // The cells of the window's client area, and where a click at a cell lands in it.
  CellRect ClientCells(HWND window) const;
  void TargetClient(CellGrid& grid, HWND window, const CellRect& cells) const;

 private:
  POINT origin_{};
  int column_ = 0;
  int row_ = 0;
  SIZE cell_ = kDefaultCell;
};

}  // namespace win32
