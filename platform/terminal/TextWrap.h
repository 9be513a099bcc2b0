// Text cut into rows for a width of cells: at blanks where it can be, inside a word where
// the word is longer than a row; line breaks ("\n" or "\r\n") start a new row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace win32 {

std::vector<std::u16string> WrapText(std::u16string_view text, int width);

}  // namespace win32
