// registry_names: key and value names as they reach the registry from outside, as UTF-8 (the
// console's arguments) and as raw UTF-16 (anything a caller hands over), through the text edges
// and the real SQLite store in a private home. Names that are well formed and within Windows'
// limits must be stored, found again whatever the case of their ASCII letters, listed exactly
// as given and deleted; all other names must be refused, never stored.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/support/FuzzHome.h"
#include "fuzz/support/Invariant.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Registry.h"
#include "platform/win32/StringConversion.h"

namespace {

using fuzzing::Require;

constexpr const WCHAR* kFuzzKeyPath = _T("Software\\SendrelFuzz");
// Windows' limits, in UTF-16 characters: one key name, and one value name.
constexpr std::size_t kMaxKeyNameLength = 255;
constexpr std::size_t kMaxValueNameLength = 16383;

// The key every run works below, emptied after each run.
class FuzzKey {
 public:
  FuzzKey() {
    Require(RegCreateKeyExW(HKEY_CURRENT_USER, kFuzzKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key_, nullptr) == ERROR_SUCCESS,
            "the harness key can be made");
  }
  ~FuzzKey() { RegCloseKey(key_); }
  FuzzKey(const FuzzKey&) = delete;
  FuzzKey& operator=(const FuzzKey&) = delete;

  HKEY get() const { return key_; }
  void Empty() const {
    Require(RegDeleteTreeW(key_, nullptr) == ERROR_SUCCESS, "the harness key can be emptied");
  }

 private:
  HKEY key_ = nullptr;
};

struct Harness {
  fuzzing::FuzzHome home;
  FuzzKey key;
};

bool IsLeadSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsTrailSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// No surrogate stands alone.
bool IsWellFormed(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsLeadSurrogate(text[i]) && i + 1 < text.size() && IsTrailSurrogate(text[i + 1])) {
      ++i;
    } else if (IsLeadSurrogate(text[i]) || IsTrailSurrogate(text[i])) {
      return false;
    }
  }
  return true;
}

// The name with the case of every ASCII letter swapped: the same name to the registry.
std::u16string SwappedAsciiCase(std::u16string_view text) {
  std::u16string swapped(text);
  for (char16_t& unit : swapped) {
    if (unit >= u'a' && unit <= u'z') {
      unit = static_cast<char16_t>(unit - u'a' + u'A');
    } else if (unit >= u'A' && unit <= u'Z') {
      unit = static_cast<char16_t>(unit - u'A' + u'a');
    }
  }
  return swapped;
}

std::u16string UpToNul(std::u16string_view text) {
  return std::u16string(text.substr(0, text.find(u'\0')));
}

// UTF-8 to UTF-16 and back, lenient and strict, and through the Windows API's size queries.
void CheckUtf8Edges(std::string_view utf8) {
  const std::u16string lenient = win32::Utf8ToUtf16(utf8);
  const std::optional<std::u16string> strict = win32::Utf8ToUtf16Strict(utf8);
  if (strict) {
    Require(*strict == lenient, "well-formed UTF-8 converts alike either way");
    Require(win32::Utf16ToUtf8Strict(*strict) == std::string(utf8),
            "well-formed UTF-8 round-trips");
  } else {
    Require(lenient.find(u'\uFFFD') != std::u16string::npos, "ill-formed UTF-8 shows U+FFFD");
  }
  Require(win32::Utf8ToUtf16Strict(win32::Utf16ToUtf8(lenient)) == lenient,
          "converted text is well formed and converts back");
  if (utf8.empty() || utf8.size() > 0x7FFFFFFF) return;

  const int length = static_cast<int>(utf8.size());
  const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  Require(needed == static_cast<int>(lenient.size()), "the size query counts the characters");
  std::vector<WCHAR> wide(lenient.size());
  Require(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), needed) == needed &&
              std::u16string_view(wide.data(), wide.size()) == lenient,
          "the conversion writes what the size query counted");
  if (needed > 1) {
    Require(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), needed - 1) == 0 &&
                GetLastError() == ERROR_INSUFFICIENT_BUFFER,
            "a buffer one short is refused");
  }
  Require((MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0) ==
           needed) == strict.has_value(),
          "strict conversion refuses exactly the ill-formed text");
}

void CheckUtf16Edges(std::u16string_view utf16) {
  Require(win32::Utf16ToUtf8Strict(utf16).has_value() == IsWellFormed(utf16),
          "strict conversion refuses exactly a lone surrogate");
  const std::string lenient = win32::Utf16ToUtf8(utf16);
  Require(win32::Utf8ToUtf16Strict(lenient).has_value(),
          "lenient conversion gives well-formed UTF-8");
}

void CheckValueName(HKEY key, const std::u16string& name) {
  const bool valid = name.size() <= kMaxValueNameLength && IsWellFormed(name);
  const DWORD bytes = static_cast<DWORD>((name.size() + 1) * sizeof(WCHAR));
  const LONG set = RegSetValueExW(key, name.c_str(), 0, REG_SZ,
                                  reinterpret_cast<const BYTE*>(name.c_str()), bytes);
  Require((set == ERROR_SUCCESS) == valid, "a value name is stored exactly when it is valid");
  if (!valid) {
    Require(set == ERROR_INVALID_PARAMETER, "an invalid value name is an invalid parameter");
    return;
  }

  const std::u16string swapped = SwappedAsciiCase(name);
  std::vector<WCHAR> data(name.size() + 1);
  DWORD type = 0;
  DWORD size = bytes;
  Require(RegQueryValueExW(key, swapped.c_str(), nullptr, &type,
                           reinterpret_cast<LPBYTE>(data.data()), &size) == ERROR_SUCCESS &&
              type == REG_SZ && size == bytes && std::u16string(data.data()) == name,
          "a stored value is found whatever the case of its ASCII letters");

  std::vector<WCHAR> listed(name.size() + 1);
  DWORD listedLength = static_cast<DWORD>(listed.size());
  Require(RegEnumValueW(key, 0, listed.data(), &listedLength, nullptr, nullptr, nullptr, nullptr) ==
                  ERROR_SUCCESS &&
              std::u16string_view(listed.data(), listedLength) == name,
          "a value is listed by its name exactly as given");

  Require(RegDeleteValueW(key, swapped.c_str()) == ERROR_SUCCESS &&
              RegQueryValueExW(key, name.c_str(), nullptr, nullptr, nullptr, nullptr) ==
                  ERROR_FILE_NOT_FOUND,
          "a value deleted by another case of its name is gone");
}

// Whether a key path is one the registry takes: well formed, and (after one trailing "\") every
// component not empty and at most 255 characters.
bool IsValidKeyPath(std::u16string_view path) {
  if (!IsWellFormed(path)) return false;
  if (!path.empty() && path.back() == u'\\') path.remove_suffix(1);
  if (path.empty()) return true;
  for (std::size_t start = 0;;) {
    std::size_t end = path.find(u'\\', start);
    std::size_t length = (end == std::u16string_view::npos ? path.size() : end) - start;
    if (length == 0 || length > kMaxKeyNameLength) return false;
    if (end == std::u16string_view::npos) return true;
    start = end + 1;
  }
}

void CheckKeyPath(HKEY key, const std::u16string& path) {
  const bool valid = IsValidKeyPath(path);
  HKEY created = nullptr;
  const LONG create =
      RegCreateKeyExW(key, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr);
  Require((create == ERROR_SUCCESS) == valid, "a key path is taken exactly when it is valid");
  if (!valid) return;
  RegCloseKey(created);

  const std::u16string first = path.substr(0, path.find(u'\\'));
  if (first.empty()) return;  // the path named the key itself
  HKEY opened = nullptr;
  Require(RegOpenKeyExW(key, SwappedAsciiCase(path).c_str(), 0, KEY_READ, &opened) == ERROR_SUCCESS,
          "a created key opens whatever the case of its ASCII letters");
  RegCloseKey(opened);

  std::vector<WCHAR> listed(kMaxKeyNameLength + 1);
  DWORD listedLength = static_cast<DWORD>(listed.size());
  Require(RegEnumKeyExW(key, 0, listed.data(), &listedLength, nullptr, nullptr, nullptr, nullptr) ==
                  ERROR_SUCCESS &&
              std::u16string_view(listed.data(), listedLength) == first,
          "a key is listed by its name exactly as given");
}

void CheckName(const Harness& harness, const std::u16string& name) {
  CheckValueName(harness.key.get(), name);
  CheckKeyPath(harness.key.get(), name);
  harness.key.Empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Harness harness;
  const std::string_view utf8(reinterpret_cast<const char*>(data), size);
  CheckUtf8Edges(utf8);
  CheckName(harness, UpToNul(win32::Utf8ToUtf16(utf8)));

  std::u16string utf16(size / 2, u'\0');
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    utf16[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  }
  CheckUtf16Edges(utf16);
  CheckName(harness, UpToNul(utf16));
  return 0;
}
