// Reading and acting on the controls of a page or dialog the way a person does, for the
// console's page commands: what a control shows, and typing, clicking and choosing through the
// headless driver. Every action answers false when the control is missing or does not take the
// input (disabled, hidden, or an edit that keeps less than was typed).
#pragma once

#include <string>
#include <vector>

#include "platform/win32/WindowTypes.h"

namespace pagecontrols {

// The control's text (a combo box: the text of its edit or selection), as UTF-8.
std::string Text(HWND dialog, int id);
bool Checked(HWND dialog, int id);
bool Enabled(HWND dialog, int id);
bool Visible(HWND dialog, int id);
// The entry chosen in a drop-down list; -1 for none.
int ChosenEntry(HWND dialog, int id);
// The text of a combo box's entry; empty when there is no such entry.
std::string Entry(HWND dialog, int id, int index);
// The first column of every row of a list view.
std::vector<std::string> Rows(HWND dialog, int id);

// Replaces the control's text by typing; false also when the control then holds anything else.
bool Type(HWND dialog, int id, const std::string& utf8);
bool Click(HWND dialog, int id);
bool Choose(HWND dialog, int id, int entry);
bool SelectRow(HWND dialog, int id, int row);

}  // namespace pagecontrols
