/*
 * Collects rows and prints them as aligned columns. Widths are worked out only in Print, after all
 * rows are known, and PrintRow uses them for the header and the data alike.
 */
#include "console/TextTable.h"

#include <algorithm>
#include <ostream>

#include "platform/extras/TerminalText.h"

namespace {

// Counts the bytes that do not continue a UTF-8 character: "é" is C3 A9, and only C3 counts,
// giving 1.
std::size_t DisplayWidth(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void PrintRow(std::ostream& out, const std::vector<std::string>& cells,
              const std::vector<std::size_t>& widths) {
  std::string line;
  for (std::size_t column = 0; column < cells.size(); ++column) {
    line += cells[column];
    // In a column 5 wide, "ab" gets 5 - 2 + 2 = 5 spaces. The last cell gets none, so padding
    // never trails.
    if (column + 1 < cells.size()) line += std::string(widths[column] - DisplayWidth(cells[column]) + 2, ' ');
  }
  out << line << '\n';
}

}  // namespace

TextTable::TextTable(std::vector<std::string> headers) : headers_(std::move(headers)) {}

void TextTable::AddRow(std::vector<std::string> cells) {
  // Short rows gain empty cells and long ones lose the excess, so Print can index each row by
  // header column.
  cells.resize(headers_.size());
  // Cells hold host text: a tab would break the columns, an escape sequence drive the terminal.
  for (std::string& cell : cells) cell = win32::TerminalText(cell);
  rows_.push_back(std::move(cells));
}

void TextTable::Print(std::ostream& out) const {
  std::vector<std::size_t> widths(headers_.size());
  for (std::size_t column = 0; column < headers_.size(); ++column) {
    widths[column] = DisplayWidth(headers_[column]);
    for (const auto& row : rows_) widths[column] = std::max(widths[column], DisplayWidth(row[column]));
  }
  PrintRow(out, headers_, widths);
  for (const auto& row : rows_) PrintRow(out, row, widths);
}
