// Edits: the typing area's free cells shown as '_' (a read-only edit shows its text alone), scrolled
// sideways so the caret stays in sight, the selection reversed while the edit has the focus,
// a password as '*'. A multi-line edit shows its lines from the top.
#include <string>
#include <vector>

#include "platform/extras/WindowFacts.h"
#include "platform/terminal/ControlPainting.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

namespace win32 {
namespace {

struct Selection {
  int start = 0;
  int end = 0;
};

// Asks through the two pointers because EM_GETSEL's return value has room for only 16 bits of each
// position.
Selection SelectionOf(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return Selection{static_cast<int>(start), static_cast<int>(end)};
}

void PaintSingleLine(PaintContext& context, const std::u16string& text, DWORD style) {
  bool readOnly = (style & ES_READONLY) != 0;
  unsigned field = context.Base();
  CellRect line = context.Line();
  // Limited to both the field and the parent's client area, so that long text can't run into the
  // cells beside the edit.
  CellRect clip{std::max(line.left, context.clip.left), line.top, std::min(line.right, context.clip.right), line.bottom};
  // The free cells are drawn first and the text over them, which leaves '_' showing only where the
  // text ends.
  context.grid.Put(line.left, line.top,
                   std::u16string(static_cast<std::size_t>(std::max(line.Width(), 0)), readOnly ? u' ' : u'_'), field,
                   clip);
  Selection selection = SelectionOf(context.window);
  int width = std::max(line.Width(), 1);
  int caret = std::min(selection.end, static_cast<int>(text.size()));
  // Scrolls just far enough to put the caret in the last cell: with width 10 and caret 12, scroll
  // is 12 - 10 + 1 = 3 and the caret lands at offset 12 - 3 = 9.
  int scroll = caret >= width ? caret - width + 1 : 0;
  // The mask is as long as the text, so caret, scroll and selection offsets hold for both.
  std::u16string shown = (style & ES_PASSWORD) != 0 ? std::u16string(text.size(), u'*') : text;
  std::u16string_view visible = std::u16string_view(shown).substr(static_cast<std::size_t>(std::min<int>(scroll, static_cast<int>(shown.size()))));
  context.grid.Put(line.left, line.top, visible, field, clip);
  if (context.focused && selection.end > selection.start) {
    // With scroll 3, a selection from 2 to 12 covers offsets -1 to 9; the part left of the field
    // is cut off below.
    CellRect selected{line.left + selection.start - scroll, line.top, line.left + selection.end - scroll, line.bottom};
    context.grid.Mark(CellRect{std::max(selected.left, clip.left), selected.top, std::min(selected.right, clip.right),
                               selected.bottom},
                      kReverse);
  }
  context.Target(line);
  if (context.focused) context.grid.SetCursor(line.left + caret - scroll, line.top);
}

void PaintMultiLine(PaintContext& context, const std::u16string& text, DWORD style) {
  unsigned field = context.Base();
  context.grid.Fill(context.cells, field);
  Selection selection = SelectionOf(context.window);
  int row = context.cells.top;
  int column = context.cells.left;
  int caretColumn = column;
  int caretRow = row;
  // Runs one step past the last character so that a caret at the end of the text is found too.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (static_cast<int>(at) == selection.end) {
      caretColumn = column;
      caretRow = row;
    }
    if (at == text.size()) break;
    // Takes no cell but still counts as a position, as it does in the selection offsets.
    if (text[at] == u'\r') continue;
    if (text[at] == u'\n' || column >= context.cells.right) {
      ++row;
      column = context.cells.left;
      if (text[at] == u'\n') continue;
    }
    if (row < context.cells.bottom) column = context.grid.Put(column, row, text.substr(at, 1), field, context.clip);
  }
  context.Target(context.cells);
  // A caret on a row below the visible ones is held on the last row.
  if (context.focused) context.grid.SetCursor(caretColumn, std::min(caretRow, context.cells.bottom - 1));
}

}  // namespace

void PaintEdit(PaintContext& context) {
  DWORD style = ReadWindowStyle(context.window);
  std::u16string text = ReadWindowText(context.window);
  // A multi-line edit only one row high is drawn as a single line, which scrolls sideways to the
  // caret.
  if ((style & ES_MULTILINE) != 0 && context.cells.Height() > 1) {
    PaintMultiLine(context, text, style);
  } else {
    PaintSingleLine(context, text, style);
  }
}

}  // namespace win32
