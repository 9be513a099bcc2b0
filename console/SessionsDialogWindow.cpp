/*
 * Reads and works the open sessions dialog from outside: its controls are found by id, the table's
 * texts are fetched by message, and clicks and keys go through HeadlessDriver. Read takes a fresh
 * snapshot, in which each row's last cell is parsed as its id, and RowOf finds the row of an id in
 * it. Row numbers hold only while the table stays as it was read, so after a change it has to be
 * read again.
 */
#include "console/SessionsDialogWindow.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "console/SessionsDialogScript.h"
#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/WindowFacts.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

namespace {

constexpr int kTableId = 10219;
constexpr int kHeaderId = 10220;
constexpr UINT kEndCommand = 32804;
// Longer than any text the dialog shows: a column text with its marks.
constexpr int kCellCharacters = 256;
constexpr WCHAR kLeftToRightMark = 0x200E;

std::vector<win32::WideString> Headings(HWND table) {
  std::vector<win32::WideString> headings;
  // The loop has no column count to go by: it ends at the first index for which the control has no
  // column, so a table without columns gives an empty result.
  for (int column = 0;; ++column) {
    WCHAR text[kCellCharacters] = {};
    LVCOLUMNW heading{};
    heading.mask = LVCF_TEXT;
    heading.pszText = text;
    heading.cchTextMax = kCellCharacters;
    if (!SendMessageW(table, LVM_GETCOLUMNW, static_cast<WPARAM>(column),
                      reinterpret_cast<LPARAM>(&heading))) {
      return headings;
    }
    headings.emplace_back(text);
  }
}

win32::WideString CellText(HWND table, int row, int column) {
  WCHAR text[kCellCharacters] = {};
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = kCellCharacters;
  auto length = SendMessageW(table, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                             reinterpret_cast<LPARAM>(&item));
  // A negative answer is taken as an empty text; cast directly, it would become a huge length.
  return win32::WideString(text, static_cast<std::size_t>(length < 0 ? 0 : length));
}

// The number a cell shows, the marks that keep it left-to-right left out.
std::optional<std::int64_t> NumberShown(const win32::WideString& cell) {
  std::string digits;
  for (WCHAR c : WithoutLeftToRightMarks(cell)) {
    // Refused before narrowing, so that a wide character cannot be cut down to a digit: 0x0131
    // would otherwise turn into '1'.
    if (c > 0x7F) return std::nullopt;
    digits += static_cast<char>(c);
  }
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text has to be the number: "42" gives 42, while an empty cell, "42x" or a value too
  // large for 64 bits gives nothing.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

win32::WideString WithoutLeftToRightMarks(win32::WideStringView text) {
  win32::WideString plain(text);
  std::erase(plain, kLeftToRightMark);
  return plain;
}

std::optional<int> ShownSessions::RowOf(std::int64_t id) const {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    // The first match wins; a row whose last cell was no number has an empty id, which equals no
    // number asked for.
    if (rows[row].id == id) return static_cast<int>(row);
  }
  return std::nullopt;
}

HWND SessionsDialogWindow::Table() const { return GetDlgItem(dialog_, kTableId); }

ShownSessions SessionsDialogWindow::Read() const {
  ShownSessions shown;
  shown.header = win32::ReadWindowText(GetDlgItem(dialog_, kHeaderId));
  HWND table = Table();
  // Without the table the snapshot holds the header text alone, with no headings or rows.
  if (table == nullptr) return shown;
  shown.headings = Headings(table);
  const auto count = static_cast<int>(SendMessageW(table, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < count; ++row) {
    ShownSessionRow shownRow;
    for (std::size_t column = 0; column < shown.headings.size(); ++column) {
      shownRow.cells.push_back(CellText(table, row, static_cast<int>(column)));
    }
    if (!shownRow.cells.empty()) shownRow.id = NumberShown(shownRow.cells.back());
    shown.rows.push_back(std::move(shownRow));
  }
  return shown;
}

bool SessionsDialogWindow::SelectOnly(int row) const {
  return win32::HeadlessDriver::SelectListRow(Table(), row);
}

bool SessionsDialogWindow::EndSelected(int row) const {
  // The right click is passed in rather than made first, so that the script can queue the command
  // before the menu opens.
  return script_.ChooseFromMenu(
      kEndCommand, [&] { return win32::HeadlessDriver::RightClickListRow(Table(), row); });
}

void SessionsDialogWindow::Close() const { win32::HeadlessDriver::PressKey(VK_ESCAPE); }
