// Names in the registry store: key paths split into their components and value names, each
// kept as given and in a folded form for comparison, both as UTF-8. Windows compares registry
// names by their upper-case forms, code point by code point; so does the folded form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/WinTypes.h"

namespace win32 {

// Windows' limits on one key name and on one value name, in UTF-16 characters.
inline constexpr std::size_t kMaxKeyNameLength = 255;
inline constexpr std::size_t kMaxValueNameLength = 16383;

struct RegistryName {
  std::string text;    // as given
  std::string folded;  // upper case, for comparison
};

// The upper-case form of a name, code point by code point, as UTF-8.
std::string FoldRegistryName(std::u16string_view name);

// Splits a key path at "\" into `components` (none for a null or empty path; one trailing "\"
// is ignored). ERROR_INVALID_PARAMETER for an empty component, a component longer than
// kMaxKeyNameLength, or text that is not valid UTF-16.
LONG ParseKeyPath(LPCWSTR path, std::vector<RegistryName>& components);

// The value name as a RegistryName (null is the default value, ""). ERROR_INVALID_PARAMETER for
// a name longer than kMaxValueNameLength or not valid UTF-16.
LONG ParseValueName(LPCWSTR name, RegistryName& parsed);

// The length in UTF-16 characters of a UTF-8 name from the store.
std::size_t Utf16Length(std::string_view utf8);

}  // namespace win32
