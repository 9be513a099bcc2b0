// Static controls: texts wrapped at word boundaries within their cells (a single-line label
// on the row of its middle), an icon as "[i]", frames and etched lines as lines.
#include <string>
#include <vector>

#include "platform/extras/WindowFacts.h"
#include "platform/terminal/ControlPainting.h"
#include "platform/terminal/TextWrap.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Window.h"

namespace win32 {
namespace {

// Builds either one row, placed on `context.line`, or wrapped rows from the top of the control's
// cells, then aligns each row by itself.
void PaintText(PaintContext& context, DWORD style) {
  std::u16string text = ReadWindowText(context.window);
  bool singleLine = context.cells.Height() <= 1 || (style & SS_TYPEMASK) == SS_LEFTNOWORDWRAP ||
                    (style & SS_TYPEMASK) == SS_SIMPLE;
  int top = singleLine ? context.line : context.cells.top;
  std::vector<std::u16string> rows = singleLine ? std::vector<std::u16string>{text}
                                                : WrapText(text, context.cells.Width());
  // The control's cells limit the text sideways only. Its height is left out here, and wrapped
  // rows are stopped at the bottom in the loop instead.
  CellRect clip{std::max(context.clip.left, context.cells.left), context.clip.top,
                std::min(context.clip.right, context.cells.right), context.clip.bottom};
  for (std::size_t at = 0; at < rows.size(); ++at) {
    int row = top + static_cast<int>(at);
    if (!singleLine && row >= context.cells.bottom) break;
    int width = static_cast<int>(rows[at].size());
    int left = context.cells.left;
    // In 20 cells a row of 6 characters moves right by 7 when centred and by 14 when
    // right-aligned. A row that is too long starts at the left edge, as the max stops a negative
    // shift.
    if ((style & SS_TYPEMASK) == SS_CENTER) left += std::max(0, (context.cells.Width() - width) / 2);
    if ((style & SS_TYPEMASK) == SS_RIGHT) left += std::max(0, context.cells.Width() - width);
    // With SS_NOPREFIX an '&' is ordinary text; otherwise PutLabel handles it as a mnemonic mark.
    if ((style & SS_NOPREFIX) != 0) {
      context.grid.Put(left, row, rows[at], context.Base(), clip);
    } else {
      context.grid.PutLabel(left, row, rows[at], context.Base(), clip);
    }
  }
}

void PaintFrame(PaintContext& context, DWORD type) {
  // A box needs at least two rows for its edges, so a flatter one is drawn as a line.
  if (type == SS_ETCHEDHORZ || context.cells.Height() <= 1) {
    context.grid.Put(context.cells.left, context.line, std::u16string(static_cast<std::size_t>(context.cells.Width()), u'-'),
                     context.Base(), context.clip);
    return;
  }
  context.grid.Frame(context.cells, context.Base(), context.clip);
}

}  // namespace

void PaintStatic(PaintContext& context) {
  DWORD style = ReadWindowStyle(context.window);
  // The types are numbers within the mask, not separate bits, so they must be compared whole.
  DWORD type = style & SS_TYPEMASK;
  switch (type) {
    case SS_ICON: context.grid.Put(context.cells.left, context.cells.top, u"[i]", context.Base(), context.clip); break;
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT:
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
    case SS_ETCHEDFRAME:
    case SS_ETCHEDHORZ:
    case SS_ETCHEDVERT: PaintFrame(context, type); break;
    default: PaintText(context, style); break;
  }
  // Only statics with SS_NOTIFY claim clicks; for others the target set earlier stays in place.
  if ((style & SS_NOTIFY) != 0) context.Target(context.cells);
}

}  // namespace win32
