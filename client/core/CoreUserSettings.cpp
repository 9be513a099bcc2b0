#include "client/core/CoreUserSettings.h"

#include <vector>

#include "platform/win32/Registry.h"

namespace clientcore {
namespace {

// A key of the console's settings opened for reading, closed on every exit.
class SettingsKey {
 public:
  explicit SettingsKey(LPCWSTR subkey) {
    win32::WideString path(kConsoleSettingsRoot);
    path += win32::WideView(subkey);
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key_) != ERROR_SUCCESS) {
      key_ = nullptr;
    }
  }
  ~SettingsKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  SettingsKey(const SettingsKey&) = delete;
  SettingsKey& operator=(const SettingsKey&) = delete;

  // The value's type and bytes; false when the key or the value is missing.
  bool Read(LPCWSTR value, DWORD* type, std::vector<BYTE>* data) const {
    if (key_ == nullptr) return false;
    DWORD size = 0;
    if (RegQueryValueExW(key_, value, nullptr, type, nullptr, &size) != ERROR_SUCCESS) {
      return false;
    }
    data->assign(size, 0);
    if (RegQueryValueExW(key_, value, nullptr, type, data->data(), &size) != ERROR_SUCCESS) {
      return false;
    }
    data->resize(size);
    return true;
  }

 private:
  HKEY key_ = nullptr;
};

}  // namespace

std::optional<DWORD> ReadConsoleDword(LPCWSTR subkey, LPCWSTR value) {
  DWORD type = 0;
  std::vector<BYTE> data;
  if (!SettingsKey(subkey).Read(value, &type, &data)) return std::nullopt;
  if (type != REG_DWORD || data.size() != sizeof(DWORD)) return std::nullopt;
  DWORD number = 0;
  for (std::size_t i = sizeof(DWORD); i-- > 0;) number = (number << 8) | data[i];
  return number;
}

std::optional<win32::WideString> ReadConsoleText(LPCWSTR subkey, LPCWSTR value) {
  DWORD type = 0;
  std::vector<BYTE> data;
  if (!SettingsKey(subkey).Read(value, &type, &data)) return std::nullopt;
  if (type != REG_SZ || data.size() % sizeof(WCHAR) != 0) return std::nullopt;
  win32::WideString text(data.size() / sizeof(WCHAR), 0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<WCHAR>(data[2 * i] | (data[2 * i + 1] << 8));
  }
  // The stored bytes may or may not carry the terminator; the text ends at the first null.
  text.resize(win32::WideLengthBounded(text.c_str(), text.size()));
  return text;
}

}  // namespace clientcore
