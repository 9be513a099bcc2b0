/*
 * Splits text at line breaks, then cuts rows off each line; an empty line still gives a row, so
 * empty text yields one empty row.
 */
#include "platform/terminal/TextWrap.h"

#include <algorithm>

namespace win32 {

std::vector<std::u16string> WrapText(std::u16string_view text, int width) {
  std::vector<std::u16string> rows;
  auto limit = static_cast<std::size_t>(std::max(width, 1));
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(u'\n', start);
    std::u16string_view line = text.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start);
    if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
    do {
      if (line.size() <= limit) {
        rows.emplace_back(line);
        break;
      }
      // Looks one character past the limit so that a word filling the row stays whole: "abc de" at
      // width 3 finds the blank at 3 and gives "abc" and "de".
      std::size_t cut = line.substr(0, limit + 1).find_last_of(u' ');
      if (cut == std::u16string_view::npos || cut == 0) cut = limit;
      rows.emplace_back(line.substr(0, cut));
      bool atBlank = cut < line.size() && line[cut] == u' ';
      line.remove_prefix(atBlank ? cut + 1 : cut);
    } while (!line.empty());
    if (end == std::u16string_view::npos) break;
    start = end + 1;
  }
  return rows;
}

}  // namespace win32
