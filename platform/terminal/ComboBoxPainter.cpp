// Combo boxes: the field (its free cells shown as '_') with "[v]" at its right end; a drop-down list shows its selected
// entry in the field (a drop-down combo box's own edit draws itself). An open list is drawn
// under the field above everything else, its selected entry reversed.
#include <algorithm>
#include <string>

#include "platform/extras/WindowFacts.h"
#include "platform/terminal/ControlPainting.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

namespace win32 {
namespace {

// A field is as high as an edit: its middle is this far below the combo box's top edge.
constexpr LONG kFieldMiddle = 11;
// The rows an open list shows at most.
constexpr int kMaxListRows = 8;
constexpr std::u16string_view kButton = u"[v]";

std::u16string EntryText(HWND combo, int index) {
  auto length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return {};
  std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
  auto copied = SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(std::max<LRESULT>(copied, 0)));
  return text;
}

void PaintOpenList(CellGrid& grid, HWND combo, CellRect field, int selected) {
  auto count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
  int rows = std::min(count, kMaxListRows);
  int first = selected >= rows ? selected - rows + 1 : 0;
  CellRect frame{field.left, field.bottom, field.right, field.bottom + rows + 2};
  grid.Fill(frame);
  grid.Frame(frame);
  CellRect inside{frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
  for (int row = 0; row < rows; ++row) {
    int index = first + row;
    unsigned attributes = index == selected ? kReverse : kPlain;
    CellRect line{inside.left, inside.top + row, inside.right, inside.top + row + 1};
    grid.Fill(line, attributes);
    grid.Put(line.left, line.top, EntryText(combo, index), attributes, line);
  }
}

}  // namespace

int ComboBoxFieldRow(const CellMapping& mapping, HWND combo) {
  RECT rect{};
  GetWindowRect(combo, &rect);
  return mapping.LineRow(rect.top, rect.top + 2 * kFieldMiddle);
}

CellRect ComboBoxEditCells(const CellRect& combo, int fieldRow) {
  return CellRect{combo.left, fieldRow, combo.right - static_cast<int>(kButton.size()), fieldRow + 1};
}

void PaintComboBox(PaintContext& context) {
  int row = ComboBoxFieldRow(context.mapping, context.window);
  CellRect field{context.cells.left, row, context.cells.right, row + 1};
  DWORD style = ReadWindowStyle(context.window);
  auto selected = static_cast<int>(SendMessageW(context.window, CB_GETCURSEL, 0, 0));
  CellRect text = ComboBoxEditCells(context.cells, row);
  int buttonLeft = text.right;
  if ((style & 0x3u) == CBS_DROPDOWNLIST) {
    CellRect shown{text.left, row, std::min(text.right, context.clip.right), row + 1};
    context.grid.Put(text.left, row, std::u16string(static_cast<std::size_t>(std::max(shown.Width(), 0)), u'_'),
                     context.Base(), shown);
    if (selected >= 0) context.grid.Put(text.left, row, EntryText(context.window, selected), context.Base(), shown);
  }
  context.grid.Put(buttonLeft, row, kButton, context.Base(), context.clip);
  context.Target(field);
  if (context.focused) context.grid.SetCursor(field.left, row);
  if (SendMessageW(context.window, CB_GETDROPPEDSTATE, 0, 0) != FALSE) {
    CellGrid* grid = &context.grid;
    HWND combo = context.window;
    context.overlays.push_back([grid, combo, field, selected] { PaintOpenList(*grid, combo, field, selected); });
  }
}

}  // namespace win32
