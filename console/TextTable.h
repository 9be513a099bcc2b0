// A plain-text table for the terminal: a header row and data rows, columns padded to their
// widest cell (counted in code points, so UTF-8 names line up). Cells are terminal text
// (TerminalText.h): control characters, tab included, print as '?', so host text can neither
// break the columns nor drive the terminal.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class TextTable {
 public:
  explicit TextTable(std::vector<std::string> headers);

  void AddRow(std::vector<std::string> cells);
  bool empty() const { return rows_.empty(); }
  void Print(std::ostream& out) const;

 private:
  std::vector<std::string> headers_;
  std::vector<std::vector<std::string>> rows_;
};
