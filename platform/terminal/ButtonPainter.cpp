// Buttons: push buttons as "[ OK ]" ("< OK >" for the default one), check boxes as "[x]",
// radio buttons as "(*)", group boxes as a frame with their label in its top edge.
#include <string>

#include "platform/extras/WindowFacts.h"
#include "platform/terminal/ControlPainting.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

namespace win32 {
namespace {

// Counts the cells PutLabel will use, so both must treat '&' alike: "&OK" is 2, "A&&B" is 3, and a
// lone '&' at the end counts as 1.
int LabelLength(std::u16string_view label) {
  int length = 0;
  for (std::size_t at = 0; at < label.size(); ++at) {
    if (label[at] == u'&' && at + 1 < label.size()) ++at;
    ++length;
  }
  return length;
}

// Centres the text with its brackets. "OK" takes 2 + 4 = 6 cells, so in 14 cells it starts 4 in. A
// text wider than the button starts at its left edge and is clipped on the right. The click target
// is the whole line, not just the text.
void PaintPushButton(PaintContext& context, bool isDefault) {
  std::u16string label = ReadWindowText(context.window);
  auto state = static_cast<UINT>(SendMessageW(context.window, BM_GETSTATE, 0, 0));
  unsigned attributes = context.Base() | (isDefault ? kBold : 0u) | ((state & BST_PUSHED) != 0 ? kReverse : 0u);
  int width = LabelLength(label) + 4;
  int left = context.cells.left + std::max(0, (context.cells.Width() - width) / 2);
  CellRect line = context.Line();
  int at = context.grid.Put(left, context.line, isDefault ? u"< " : u"[ ", attributes, context.clip);
  // Put returns the next column even where it clips, so this is the label's first cell, where the
  // cursor goes.
  int labelStart = at;
  at = context.grid.PutLabel(at, context.line, label, attributes, context.clip);
  context.grid.Put(at, context.line, isDefault ? u" >" : u" ]", attributes, context.clip);
  context.Target(line);
  if (context.focused) context.grid.SetCursor(labelStart, context.line);
}

// Only check boxes show the indeterminate state; a radio button in it looks unchecked. The cursor
// stands on the mark between the brackets, one cell in.
void PaintMarkedButton(PaintContext& context, bool radio) {
  auto check = SendMessageW(context.window, BM_GETCHECK, 0, 0);
  std::u16string mark = radio ? (check == BST_CHECKED ? u"(*)" : u"( )")
                              : (check == BST_CHECKED ? u"[x]" : check == BST_INDETERMINATE ? u"[-]" : u"[ ]");
  int at = context.grid.Put(context.cells.left, context.line, mark + u" ", context.Base(), context.clip);
  context.grid.PutLabel(at, context.line, ReadWindowText(context.window), context.Base(), context.clip);
  context.Target(context.Line());
  if (context.focused) context.grid.SetCursor(context.cells.left + 1, context.line);
}

// Sets no click target, so a click on the frame reaches whatever target already covers those
// cells.
void PaintGroupBox(PaintContext& context) {
  context.grid.Frame(context.cells, context.Base(), context.clip);
  context.grid.FrameTitle(context.cells, ReadWindowText(context.window), context.Base(), CellGrid::TitleKind::kLabel, 1);
}

}  // namespace

void PaintButton(PaintContext& context) {
  // The type is a number in the masked bits, not a set of flags, so the masked value is compared
  // whole. Types not listed are drawn as plain push buttons.
  switch (ReadWindowStyle(context.window) & BS_TYPEMASK) {
    case BS_DEFPUSHBUTTON: PaintPushButton(context, true); break;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: PaintMarkedButton(context, false); break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: PaintMarkedButton(context, true); break;
    case BS_GROUPBOX: PaintGroupBox(context); break;
    default: PaintPushButton(context, false); break;
  }
}

}  // namespace win32
