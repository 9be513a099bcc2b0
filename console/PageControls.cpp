/*
 * Reads and works the controls of a dialog by their identifiers, for callers that deal in UTF-8
 * and plain indexes. The readers send the standard control messages and convert the UTF-16
 * answers, while the actions go through HeadlessDriver. A missing control is an ordinary outcome:
 * it gives false, -1 or an empty result.
 */
#include "console/PageControls.h"

#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/WindowFacts.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Window.h"

namespace pagecontrols {
namespace {

using win32::HeadlessDriver;

win32::WideString RowText(HWND list, int row) {
  // Grown until the text fits: LVM_GETITEMTEXTW answers the characters it copied.
  for (int capacity = 64;; capacity *= 4) {
    win32::WideString text(static_cast<std::size_t>(capacity), _T('\0'));
    LVITEMW item{};
    item.iSubItem = 0;
    item.pszText = text.data();
    item.cchTextMax = capacity;
    const LRESULT copied =
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    // A count of capacity - 1 may mean the text was cut, so 63 characters in a buffer of 64 bring
    // another try with 256. At 65536 the loop ends with whatever was copied.
    if (copied < capacity - 1 || capacity >= 65536) {
      text.resize(static_cast<std::size_t>(copied < 0 ? 0 : copied));
      return text;
    }
  }
}

}  // namespace

std::string Text(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  return control != nullptr ? win32::Utf16ToUtf8(win32::ReadWindowText(control)) : std::string();
}

// A box in the indeterminate state counts as not checked.
bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

bool Enabled(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  return control != nullptr && IsWindowEnabled(control);
}

bool Visible(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  return control != nullptr && IsWindowVisible(control);
}

int ChosenEntry(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  // CB_GETCURSEL answers -1 when nothing is chosen, so the caller sees the same value as for a
  // missing control.
  return control != nullptr ? static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0)) : -1;
}

std::string Entry(HWND dialog, int id, int index) {
  HWND control = GetDlgItem(dialog, id);
  if (control == nullptr) return {};
  const LRESULT length = SendMessageW(control, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return {};
  // The length leaves out the terminator that CB_GETLBTEXT writes, hence one more character here;
  // the resize below drops it again.
  win32::WideString text(static_cast<std::size_t>(length) + 1, _T('\0'));
  const LRESULT copied = SendMessageW(control, CB_GETLBTEXT, static_cast<WPARAM>(index),
                                      reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied < 0 ? 0 : copied));
  return win32::Utf16ToUtf8(text);
}

std::vector<std::string> Rows(HWND dialog, int id) {
  std::vector<std::string> rows;
  HWND list = GetDlgItem(dialog, id);
  if (list == nullptr) return rows;
  const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  // Only the first column of each row is read, as RowText asks for subitem 0.
  for (int row = 0; row < count; ++row) rows.push_back(win32::Utf16ToUtf8(RowText(list, row)));
  return rows;
}

// Success means the control still exists and reads back exactly the given text. With a limit of
// 10, typing 12 characters gives false even though part of the text may have gone in.
bool Type(HWND dialog, int id, const std::string& utf8) {
  HWND control = GetDlgItem(dialog, id);
  const win32::WideString text = win32::Utf8ToUtf16(utf8);
  if (control == nullptr || !HeadlessDriver::ReplaceText(control, text)) return false;
  // An edit's limit keeps what a person types beyond it out; so does a read-only edit.
  return IsWindow(control) && win32::ReadWindowText(control) == text;
}

bool Click(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  return control != nullptr && HeadlessDriver::Click(control);
}

bool Choose(HWND dialog, int id, int entry) {
  HWND control = GetDlgItem(dialog, id);
  return control != nullptr && HeadlessDriver::ChooseComboEntry(control, entry);
}

bool SelectRow(HWND dialog, int id, int row) {
  HWND control = GetDlgItem(dialog, id);
  return control != nullptr && HeadlessDriver::SelectListRow(control, row);
}

}  // namespace pagecontrols
