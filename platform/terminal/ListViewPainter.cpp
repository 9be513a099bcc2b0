// List views in report view: a frame, the column headings on the first row inside it (unless
// the list has none), then one row per item, its sub-items under their columns, selected rows
// reversed. The rows scroll so the focused item stays in sight; a click on a row lands on
// that item's label.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/extras/WindowFacts.h"
#include "platform/terminal/ControlPainting.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

namespace win32 {
namespace {

constexpr int kMaxColumns = 64;
constexpr int kTextCapacity = 260;

struct Column {
  std::u16string heading;
  int width = 0;  // in cells
};

// Asks for columns by index until the list refuses one, so the loop needs no column count;
// kMaxColumns bounds it.
std::vector<Column> ColumnsOf(HWND list, int cellWidth) {
  std::vector<Column> columns;
  for (int index = 0; index < kMaxColumns; ++index) {
    WCHAR text[kTextCapacity] = {};
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = text;
    column.cchTextMax = kTextCapacity;
    if (SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column)) == FALSE) break;
    // Pixels are rounded to the nearest cell: 100 pixels with cells of 8 give (100 + 4) / 8 = 13.
    // The minimum of 1 keeps a zero-width column from vanishing, and the inner max avoids dividing
    // by zero.
    columns.push_back(Column{text, std::max(1, (column.cx + cellWidth / 2) / std::max(cellWidth, 1))});
  }
  // A list that reports no columns still needs one for its item labels. 256 cells is meant to
  // outrun the row; PutColumns cuts it at the row's right edge.
  if (columns.empty()) columns.push_back(Column{u"", kMaxColumns * 4});
  return columns;
}

std::u16string ItemText(HWND list, int item, int subItem) {
  WCHAR text[kTextCapacity] = {};
  LVITEMW request{};
  request.iSubItem = subItem;
  request.pszText = text;
  request.cchTextMax = kTextCapacity;
  auto length = SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&request));
  // The returned length is clamped before it becomes a size, so a negative result gives an empty
  // text and a large one stays inside the buffer, less its terminator.
  return std::u16string(text, static_cast<std::size_t>(std::clamp<LRESULT>(length, 0, kTextCapacity - 1)));
}

// Writes the cells of one row: each column's text cut to the column, a blank between columns.
void PutColumns(CellGrid& grid, const CellRect& line, const std::vector<Column>& columns,
                const std::vector<std::u16string>& texts, unsigned attributes) {
  int left = line.left;
  for (std::size_t at = 0; at < columns.size() && left < line.right; ++at) {
    // The cell ends one short of the column's width, which leaves the blank before the next
    // column. A column 13 wide from cell 1 shows its text in cells 1 to 12, and the next starts at
    // 14.
    CellRect cell{left, line.top, std::min(left + columns[at].width - 1, line.right), line.bottom};
    if (at < texts.size()) grid.Put(left, line.top, texts[at], attributes, cell);
    left += columns[at].width;
  }
}

// Clicks on the row reach the middle of the item's label.
void TargetRow(const PaintContext& context, const CellRect& line, int item) {
  RECT label{};
  // The message reads which part of the item is wanted from `left` and then overwrites the
  // rectangle, so this must be set before the call.
  label.left = LVIR_LABEL;
  if (SendMessageW(context.window, LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&label)) == FALSE) return;
  context.grid.SetTarget(line, context.window, POINT{(label.left + label.right) / 2, (label.top + label.bottom) / 2});
}

}  // namespace

void PaintListView(PaintContext& context) {
  CellRect frame = context.cells;
  context.grid.Fill(frame);
  context.grid.Frame(frame, context.Base(), context.clip);
  CellRect inside{frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
  if (inside.Width() <= 0 || inside.Height() <= 0) return;
  // The whole inside goes to the list first; TargetRow then gives each item's row its own point.
  context.Target(inside);
  std::vector<Column> columns = ColumnsOf(context.window, context.mapping.cell().cx);
  int firstRow = inside.top;
  if ((ReadWindowStyle(context.window) & LVS_NOCOLUMNHEADER) == 0) {
    std::vector<std::u16string> headings;
    for (const Column& column : columns) headings.push_back(column.heading);
    PutColumns(context.grid, CellRect{inside.left, firstRow, inside.right, firstRow + 1}, columns, headings,
               context.Base() | kBold | kUnderline);
    ++firstRow;
  }
  int visibleRows = inside.bottom - firstRow;
  auto count = static_cast<int>(SendMessageW(context.window, LVM_GETITEMCOUNT, 0, 0));
  // Starting from -1 searches from the first item; the result is -1 when no item has the focus.
  auto focusedItem = static_cast<int>(SendMessageW(context.window, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
  // Scrolls just far enough to put the focused item on the last row: with 10 rows and item 12
  // focused, top is 3 and items 3 to 12 show. Without a focused item the list starts at 0.
  int top = focusedItem >= visibleRows ? focusedItem - visibleRows + 1 : 0;
  for (int row = 0; row < visibleRows && top + row < count; ++row) {
    int item = top + row;
    CellRect line{inside.left, firstRow + row, inside.right, firstRow + row + 1};
    auto state = static_cast<UINT>(SendMessageW(context.window, LVM_GETITEMSTATE, static_cast<WPARAM>(item), LVIS_SELECTED));
    unsigned attributes = context.Base() | ((state & LVIS_SELECTED) != 0 ? kReverse : kPlain);
    // Filled before the texts are written, so the gaps between columns are reversed as well.
    if ((state & LVIS_SELECTED) != 0) context.grid.Fill(line, attributes);
    std::vector<std::u16string> texts;
    for (std::size_t column = 0; column < columns.size(); ++column) {
      texts.push_back(ItemText(context.window, item, static_cast<int>(column)));
    }
    PutColumns(context.grid, line, columns, texts, attributes);
    TargetRow(context, line, item);
  }
  if (context.focused) {
    // Without a focused item the cursor rests on the first item row. The min below keeps it inside
    // the frame when the headings take the only row.
    int row = focusedItem >= 0 ? firstRow + focusedItem - top : firstRow;
    context.grid.SetCursor(inside.left, std::min(row, inside.bottom - 1));
  }
}

}  // namespace win32
