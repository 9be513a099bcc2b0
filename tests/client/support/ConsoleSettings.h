// Writing the console's per-user settings for a test, into the registry of the test's own
// temporary home: each helper fails the current test when the registry refuses.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/Registry.h"

namespace testsupport {

// Stores raw bytes of a type as value `value` of the console's settings key `subkey`.
inline void SetConsoleValue(const std::u16string& subkey, const std::u16string& value, DWORD type,
                            const std::vector<BYTE>& bytes) {
  const std::u16string path = u"Software\\Orvane\\Quillon Express\\Console\\" + subkey;
  HKEY key = nullptr;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, &disposition),
            ERROR_SUCCESS);
  const LONG stored = RegSetValueExW(key, value.c_str(), 0, type, bytes.data(),
                                     static_cast<DWORD>(bytes.size()));
  RegCloseKey(key);
  ASSERT_EQ(stored, ERROR_SUCCESS);
}

inline void SetConsoleDword(const std::u16string& subkey, const std::u16string& value,
                            DWORD number) {
  SetConsoleValue(subkey, value, REG_DWORD,
                  {static_cast<BYTE>(number), static_cast<BYTE>(number >> 8),
                   static_cast<BYTE>(number >> 16), static_cast<BYTE>(number >> 24)});
}

// A REG_SZ with its terminator, as RegSetValueExW callers store texts.
inline void SetConsoleText(const std::u16string& subkey, const std::u16string& value,
                           const std::u16string& text) {
  std::vector<BYTE> bytes;
  for (char16_t c : text + u'\0') {
    bytes.push_back(static_cast<BYTE>(c));
    bytes.push_back(static_cast<BYTE>(c >> 8));
  }
  SetConsoleValue(subkey, value, REG_SZ, bytes);
}

}  // namespace testsupport
