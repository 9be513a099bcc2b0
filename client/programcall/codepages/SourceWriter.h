// The pieces of C++ the generator writes its tables as: constant arrays of hexadecimal
// numbers, ranges above the BMP and UTF-16 literals. Build machine only.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "client/programcall/codepages/CodepageLookup.h"

namespace programcall::codepages {

inline std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

// constexpr std::array<type, N> name = {...}; with digits hexadecimal digits per value.
template <typename Values>
void WriteArray(std::ostream& out, const char* type, const std::string& name,
                const Values& values, int digits) {
  out << "constexpr std::array<" << type << ", " << values.size() << "> " << name << " = {";
  std::size_t column = 0;
  for (auto value : values) {
    out << (column % 12 == 0 ? "\n    " : " ") << Hex(static_cast<unsigned>(value), digits) << ",";
    ++column;
  }
  out << "\n};\n";
}

inline void WriteRanges(std::ostream& out, const std::string& name,
                        const std::vector<SupplementaryRange>& ranges) {
  out << "constexpr std::array<SupplementaryRange, " << ranges.size() << "> " << name << " = {{";
  for (const SupplementaryRange& range : ranges) {
    out << "\n    {" << Hex(range.first, 5) << ", " << Hex(range.last, 5) << ", "
        << Hex(range.entry, 4) << "},";
  }
  out << "\n}};\n";
}

// A std::u16string_view of exactly these units, lone surrogates and nulls included.
inline std::string Utf16Literal(std::u16string_view units) {
  std::string literal = "std::u16string_view(u\"";
  for (char16_t unit : units) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%04X", static_cast<unsigned>(unit));
    literal += escape;
  }
  return literal + "\", " + std::to_string(units.size()) + ")";
}

}  // namespace programcall::codepages
