#include "module/shares/ShareListSettings.h"

#include "client/console/ConsoleRegistryKey.h"
#include "client/programcall/PcSystemName.h"
#include "platform/afx/CString.h"

namespace {

constexpr REGSAM kSettingsAccess = KEY_READ | KEY_WRITE;

// The open per-system key, closed on every exit.
class SystemSettingsKey {
 public:
  explicit SystemSettingsKey(LPCWSTR system) {
    // The name becomes a step of the key path: one that is no host name ("..", "a\b") never
    // opens a key, so reads give their defaults and writes go nowhere.
    if (!PcCheckSystemName(system)) return;
    CString subkey(system);
    subkey.MakeUpper();
    subkey = CString(_T("Tarvik Sendrel\\")) + subkey + _T("\\");
    if (ConsoleCreateRegistryKey(HKEY_CURRENT_USER, subkey, _T("MervokRegistryKey"), 0,
                                 kSettingsAccess, nullptr, &key_) != ERROR_SUCCESS) {
      key_ = nullptr;
    }
  }
  ~SystemSettingsKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  SystemSettingsKey(const SystemSettingsKey&) = delete;
  SystemSettingsKey& operator=(const SystemSettingsKey&) = delete;

  DWORD Read(LPCWSTR name, DWORD fallback) const {
    if (key_ == nullptr) return fallback;
    DWORD value = 0;
    DWORD type = 0;
    DWORD size = sizeof(value);
    if (RegQueryValueExW(key_, name, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof(value)) {
      return fallback;
    }
    return value;
  }

  void Write(LPCWSTR name, DWORD value) const {
    if (key_ == nullptr) return;
    RegSetValueExW(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
  }

 private:
  HKEY key_ = nullptr;
};

}  // namespace

DWORD ReadRecordsSetting(LPCWSTR system) {
  return SystemSettingsKey(system).Read(_T("Records"), 0);
}

void WriteRecordsSetting(LPCWSTR system, DWORD count) {
  SystemSettingsKey(system).Write(_T("Records"), count);
}

DWORD ReadShowSharesSetting(LPCWSTR system) {
  return SystemSettingsKey(system).Read(_T("Show shares"), 1);
}
