// The text a table decodes into: a string of 16-bit units, std::u16string or the wide string of
// a platform whose wide character is 16-bit (Windows), so that host text lands in the caller's
// own string instead of a copy. Standard library only.
#pragma once

#include <cstddef>
#include <string_view>

namespace programcall::codepages {

template <typename Text>
concept Utf16Text = sizeof(typename Text::value_type) == sizeof(char16_t) &&
                    requires(Text& text, typename Text::value_type unit, std::size_t size) {
                      text.push_back(unit);
                      text.reserve(size);
                      text.size();
                    };

template <Utf16Text Text>
void AppendUnit(Text& text, char16_t unit) {
  text.push_back(static_cast<typename Text::value_type>(unit));
}

template <Utf16Text Text>
void AppendUnits(Text& text, std::u16string_view units) {
  text.append(units.begin(), units.end());
}

}  // namespace programcall::codepages
