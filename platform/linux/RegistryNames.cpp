/*
 * Turns UTF-16 key paths and value names into RegistryName pairs: the spelling as given, and an
 * upper-case form that the store's queries match on. Both parsers go through MakeName, which
 * refuses broken UTF-16 before any folding takes place.
 */
#include "platform/linux/RegistryNames.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <optional>

#include "platform/extras/TextEdges.h"

namespace win32 {
namespace {

// The name as a RegistryName, or nothing when it is not valid UTF-16.
std::optional<RegistryName> MakeName(std::u16string_view name) {
  std::optional<std::string> text = Utf16ToUtf8Strict(name);
  if (!text) return std::nullopt;
  return RegistryName{std::move(*text), FoldRegistryName(name)};
}

}  // namespace

std::string FoldRegistryName(std::u16string_view name) {
  std::u16string upper;
  upper.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    UChar32 codePoint;
    // Advances i by one or two units, so a surrogate pair is folded as one code point.
    U16_NEXT(name.data(), i, name.size(), codePoint);
    // Maps one code point to one, so "ß" stays as it is and does not become "SS".
    UChar32 folded = u_toupper(codePoint);
    if (U_IS_BMP(folded)) {
      upper += static_cast<char16_t>(folded);
    } else {
      upper += static_cast<char16_t>(U16_LEAD(folded));
      upper += static_cast<char16_t>(U16_TRAIL(folded));
    }
  }
  return Utf16ToUtf8(upper);
}

LONG ParseKeyPath(LPCWSTR path, std::vector<RegistryName>& components) {
  components.clear();
  if (path == nullptr) return ERROR_SUCCESS;
  std::u16string_view rest(path);
  if (!rest.empty() && rest.back() == u'\\') rest.remove_suffix(1);
  if (rest.empty()) return ERROR_SUCCESS;
  while (true) {
    std::size_t end = rest.find(u'\\');
    // For the last component end is npos, and substr takes all that is left.
    std::u16string_view component = rest.substr(0, end);
    if (component.empty() || component.size() > kMaxKeyNameLength) return ERROR_INVALID_PARAMETER;
    std::optional<RegistryName> name = MakeName(component);
    if (!name) return ERROR_INVALID_PARAMETER;
    components.push_back(std::move(*name));
    if (end == std::u16string_view::npos) return ERROR_SUCCESS;
    rest.remove_prefix(end + 1);
  }
}

LONG ParseValueName(LPCWSTR name, RegistryName& parsed) {
  std::u16string_view text = name == nullptr ? std::u16string_view() : std::u16string_view(name);
  if (text.size() > kMaxValueNameLength) return ERROR_INVALID_PARAMETER;
  std::optional<RegistryName> made = MakeName(text);
  if (!made) return ERROR_INVALID_PARAMETER;
  parsed = std::move(*made);
  return ERROR_SUCCESS;
}

std::size_t Utf16Length(std::string_view utf8) {
  return Utf8ToUtf16(utf8).size();
}

}  // namespace win32
