// A message box as the terminal presenters write it, on every platform alike: a box with the
// warning icon as "warning: <text>", any other as "<caption>: <text>", the lines after the
// first indented by two blanks, each line terminal text (a tab stays, other controls show as
// '?'). A box with more than one button also names its buttons, the default one in brackets,
// and either says the default was answered or asks for the answer.
#pragma once

#include <iosfwd>
#include <vector>

#include "platform/extras/TextEdges.h"

namespace win32 {

// What a person sees of a box: its caption and text, whether it warns, and its closing
// buttons (IDOK, IDYES, ...) from left to right with the default one among them.
struct TerminalBox {
  WideString caption;
  WideString text;
  bool warning = false;
  std::vector<int> buttons;
  int defaultButton = 0;
};

// Writes the box to `out` and answers it: with the default button, or, when `in` is given and
// the box has a choice, with the button whose label the typed line starts (the default on an
// empty line or at the end of the input).
int WriteTerminalBox(const TerminalBox& box, std::ostream& out, std::istream* in);

}  // namespace win32
