/*
 * Keeps the connection settings of each system in the current user's part of the registry, one
 * subkey per system, named in ASCII capitals. Read opens one subkey, and ReadAll lists the subkeys
 * and passes each name through Read. Set and Pin create the subkey when it is absent, so either
 * may come first, while ForgetCertificate works only on one that exists. When reading or
 * forgetting, a missing key is not a failure: the problem text stays empty, and that is how
 * callers tell the two apart.
 */
#include "console/ConnectionRegistry.h"

#include <vector>

#include "console/RegistryFailure.h"

#include "platform/extras/TextEdges.h"
#include "platform/win32/Registry.h"

namespace connections {
namespace {

constexpr const WCHAR* kConnectionsKey =
    _T("Software\\Orvane\\Quillon Express\\Console\\Connections");
constexpr const WCHAR* kAddressValue = _T("Address");
constexpr const WCHAR* kUserValue = _T("User");
constexpr const WCHAR* kCertificateValue = _T("Certificate");
constexpr const WCHAR* kConnectTimeoutValue = _T("Connect timeout");
constexpr const WCHAR* kReplyTimeoutValue = _T("Reply timeout");

win32::WideString KeyPath(const std::string& system) {
  // The system "prod1" gives the connections key followed by \PROD1. An empty name gives the
  // connections key itself, which ReadAll lists.
  win32::WideString path(kConnectionsKey);
  if (!system.empty()) path += _T("\\") + win32::Utf8ToUtf16(SystemKeyName(system));
  return path;
}

// A registry key, closed on every exit.
class Key {
 public:
  Key() = default;
  ~Key() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  LONG Open(const win32::WideString& path, REGSAM access) {
    // Open or create only once per Key: a second success would overwrite key_ and the first handle
    // would never be closed.
    return RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, access, &key_);
  }
  LONG Create(const win32::WideString& path) {
    // Opens the key if it exists, and otherwise creates it along with any missing parents.
    return RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                           KEY_READ | KEY_WRITE, nullptr, &key_, nullptr);
  }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// The REG_SZ value without its terminator; empty when missing or of another type.
std::string ReadText(HKEY key, LPCWSTR name) {
  DWORD type = 0;
  DWORD size = 0;
  // With no buffer, this first call only asks for the type and the size in bytes that the second
  // call needs.
  if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_SZ) {
    return {};
  }
  std::vector<BYTE> data(size);
  if (RegQueryValueExW(key, name, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) return {};
  win32::WideString text;
  // Joins the bytes low one first, so 41 00 42 00 becomes "AB". An odd byte at the end is ignored.
  for (DWORD i = 0; i + 1 < size; i += 2) text += static_cast<WCHAR>(data[i] | (data[i + 1] << 8));
  // The registry does not guarantee a terminator on stored strings. Text is cut at the first null,
  // and without one find returns npos and substr keeps everything.
  return win32::Utf16ToUtf8(win32::WideStringView(text).substr(0, text.find(_T('\0'))));
}

std::chrono::milliseconds ReadTimeout(HKEY key, LPCWSTR name, std::chrono::milliseconds fallback) {
  DWORD type = 0;
  DWORD value = 0;
  DWORD size = sizeof(value);
  // Anything but a DWORD from 1 to kLongestTimeout yields the fallback. A longer value does not
  // fit the four bytes offered, so the query itself fails.
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
          ERROR_SUCCESS ||
      type != REG_DWORD || size != sizeof(value) || value == 0 ||
      value > static_cast<DWORD>(kLongestTimeout.count())) {
    return fallback;
  }
  return std::chrono::milliseconds(value);
}

LONG WriteText(HKEY key, LPCWSTR name, const std::string& utf8) {
  const win32::WideString text = win32::Utf8ToUtf16(utf8);
  std::vector<BYTE> data;
  for (WCHAR unit : text) {
    // Low byte first, the order in which ReadText joins them again.
    data.push_back(static_cast<BYTE>(unit & 0xFF));
    data.push_back(static_cast<BYTE>(unit >> 8));
  }
  // The two zero bytes are the terminator, which the size of a REG_SZ value must include: "A" is
  // stored as 41 00 00 00.
  data.insert(data.end(), {0, 0});
  return RegSetValueExW(key, name, 0, REG_SZ, data.data(), static_cast<DWORD>(data.size()));
}

// Missing values do not fail the read: texts come back empty and timeouts take their defaults. A
// system that was only pinned therefore has a fingerprint but an empty address.
StoredConnection ReadOpened(HKEY key, const std::string& system) {
  StoredConnection connection;
  connection.system = SystemKeyName(system);
  connection.address = ReadText(key, kAddressValue);
  connection.user = ReadText(key, kUserValue);
  connection.fingerprint = ReadText(key, kCertificateValue);
  connection.connectTimeout = ReadTimeout(key, kConnectTimeoutValue, kDefaultConnectTimeout);
  connection.replyTimeout = ReadTimeout(key, kReplyTimeoutValue, kDefaultReplyTimeout);
  return connection;
}

// Always returns false, so that a caller can report and leave in one statement. The problem
// pointer must not be null.
bool Failed(std::string* problem, const std::string& what, LONG error) {
  *problem = "cannot " + what + ": " + RegistryFailureReason(error);
  return false;
}

}  // namespace

std::string SystemKeyName(const std::string& system) {
  std::string name = system;
  for (char& c : name) {
    // Only ASCII letters change, whatever the locale. The bytes of other UTF-8 characters are all
    // above 0x7F and pass through intact.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

std::optional<StoredConnection> ConnectionRegistry::Read(const std::string& system,
                                                         std::string* problem) {
  problem->clear();
  Key key;
  const LONG error = key.Open(KeyPath(system), KEY_READ);
  // No key means nothing is stored for the system, so problem stays empty.
  if (error == ERROR_FILE_NOT_FOUND) return std::nullopt;
  if (error != ERROR_SUCCESS) {
    Failed(problem, "read the connection settings of " + SystemKeyName(system), error);
    return std::nullopt;
  }
  return ReadOpened(key.get(), system);
}

std::optional<std::vector<StoredConnection>> ConnectionRegistry::ReadAll(std::string* problem) {
  problem->clear();
  std::vector<StoredConnection> all;
  Key key;
  LONG error = key.Open(KeyPath({}), KEY_READ);
  // Before the first connection is stored the parent key may not exist, which gives an empty list
  // rather than a failure.
  if (error == ERROR_FILE_NOT_FOUND) return all;
  if (error != ERROR_SUCCESS) {
    Failed(problem, "read the connection settings", error);
    return std::nullopt;
  }
  for (DWORD index = 0;; ++index) {
    WCHAR name[256];
    // Reset on each round, because the call takes the buffer's capacity here and replaces it with
    // the name's length without the null. Key names have at most 255 characters, so 256 units are
    // enough.
    DWORD length = 256;
    error = RegEnumKeyExW(key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (error == ERROR_NO_MORE_ITEMS) break;
    if (error != ERROR_SUCCESS) {
      Failed(problem, "list the connection settings", error);
      return std::nullopt;
    }
    std::optional<StoredConnection> connection =
        Read(win32::Utf16ToUtf8(win32::WideStringView(name, length)), problem);
    // Read clears problem first, so any text here comes from this subkey, and one unreadable
    // subkey fails the whole list.
    if (!problem->empty()) return std::nullopt;
    // A subkey deleted since it was listed reads as nothing without a problem, and is skipped.
    if (connection) all.push_back(std::move(*connection));
  }
  return all;
}

bool ConnectionRegistry::Set(const std::string& system, const std::string& address,
                             const std::optional<std::string>& user, std::string* problem) {
  Key key;
  const std::string shown = SystemKeyName(system);
  if (LONG error = key.Create(KeyPath(system)); error != ERROR_SUCCESS) {
    return Failed(problem, "keep the connection settings of " + shown, error);
  }
  if (LONG error = WriteText(key.get(), kAddressValue, address); error != ERROR_SUCCESS) {
    return Failed(problem, "keep the address of " + shown, error);
  }
  // Without a user the stored one stays, whereas an empty string overwrites it. The certificate
  // and the timeouts are not touched.
  if (user) {
    if (LONG error = WriteText(key.get(), kUserValue, *user); error != ERROR_SUCCESS) {
      return Failed(problem, "keep the user of " + shown, error);
    }
  }
  return true;
}

bool ConnectionRegistry::Pin(const std::string& system, const std::string& fingerprint,
                             std::string* problem) {
  Key key;
  const std::string shown = SystemKeyName(system);
  // Creating rather than opening lets a certificate be pinned before an address is set.
  if (LONG error = key.Create(KeyPath(system)); error != ERROR_SUCCESS) {
    return Failed(problem, "pin the certificate of " + shown, error);
  }
  if (LONG error = WriteText(key.get(), kCertificateValue, fingerprint); error != ERROR_SUCCESS) {
    return Failed(problem, "pin the certificate of " + shown, error);
  }
  return true;
}

bool ConnectionRegistry::ForgetCertificate(const std::string& system, std::string* problem) {
  problem->clear();
  Key key;
  const std::string shown = SystemKeyName(system);
  LONG error = key.Open(KeyPath(system), KEY_READ | KEY_WRITE);
  if (error == ERROR_FILE_NOT_FOUND) return false;
  if (error != ERROR_SUCCESS) return Failed(problem, "forget the certificate of " + shown, error);
  // Removes only the certificate value, so the address, user and timeouts stay.
  error = RegDeleteValueW(key.get(), kCertificateValue);
  // The system is known but had no certificate pinned: false with an empty problem, as for an
  // unknown system.
  if (error == ERROR_FILE_NOT_FOUND) return false;
  if (error != ERROR_SUCCESS) return Failed(problem, "forget the certificate of " + shown, error);
  return true;
}

}  // namespace connections
