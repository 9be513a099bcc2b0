// "registry": reads and changes the current user's registry, for scripts and for people who set
// up the trace or the share-list settings by hand. KEY is "HKCU\..." or
// "HKEY_CURRENT_USER\..." (any case); NAME "" is the key's default value. Names and values
// are printed as terminal text: any program may have written them. Names and texts given must
// be valid UTF-8: the registry would fold every ill-formed byte into one replacement
// character, and so two different names into one.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/Command.h"
#include "console/RegistryFailure.h"
#include "platform/win32/Registry.h"
#include "platform/extras/TerminalText.h"
#include "platform/extras/TextEdges.h"

namespace {

int RunRegistry(CommandContext& context);

const Command kRegistryCommand{
    "registry",
    "registry get KEY NAME [--type]\n"
    "registry set KEY NAME (--dword N | --qword N | --string TEXT | --expand TEXT | "
    "--multi TEXT... | --binary HEX)\n"
    "registry delete KEY [NAME]\n"
    "registry list KEY",
    "read and change the current user's registry",
    &RunRegistry};
const CommandRegistrar registryCommand{kRegistryCommand};

// ---- Keys and names --------------------------------------------------------------------------

// A key named on the command line: its path below HKEY_CURRENT_USER and the text as given.
struct KeyArgument {
  win32::WideString path;
  std::string shown;
};

// A value named on the command line: its name and the text as given.
struct NameArgument {
  win32::WideString name;
  std::string shown;
};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != prefix[i]) return false;
  }
  return true;
}

// The key below HKEY_CURRENT_USER that the text names; a reason in `problem` when it names none.
std::optional<KeyArgument> ParseKey(const std::string& text, std::string& problem) {
  std::optional<win32::WideString> path = win32::Utf8ToUtf16Strict(text);
  if (!path) {
    problem = "the key is not valid UTF-8";
    return std::nullopt;
  }
  for (std::string_view root : {"HKEY_CURRENT_USER", "HKCU"}) {
    if (!StartsWithIgnoringCase(text, root)) continue;
    if (text.size() > root.size() && text[root.size()] != '\\') continue;
    path->erase(0, std::min(root.size() + 1, text.size()));  // the root is ASCII: one unit a byte
    return KeyArgument{std::move(*path), text};
  }
  problem = "'" + text + "' is not a key of HKCU\\ or HKEY_CURRENT_USER\\";
  return std::nullopt;
}

std::optional<NameArgument> ParseName(const std::string& text) {
  std::optional<win32::WideString> name = win32::Utf8ToUtf16Strict(text);
  if (!name) return std::nullopt;
  std::string shown = text.empty() ? std::string("(default)") : "\"" + text + "\"";
  return NameArgument{std::move(*name), std::move(shown)};
}

// The open key, closed on every exit.
class OpenedKey {
 public:
  OpenedKey() = default;
  ~OpenedKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  OpenedKey(const OpenedKey&) = delete;
  OpenedKey& operator=(const OpenedKey&) = delete;

  LONG Open(const KeyArgument& key, REGSAM access) {
    return RegOpenKeyExW(HKEY_CURRENT_USER, key.path.c_str(), 0, access, &key_);
  }
  LONG Create(const KeyArgument& key, REGSAM access) {
    return RegCreateKeyExW(HKEY_CURRENT_USER, key.path.c_str(), 0, nullptr,
                           REG_OPTION_NON_VOLATILE, access, nullptr, &key_, nullptr);
  }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

int Failed(CommandContext& context, const std::string& what, LONG error) {
  context.err << "sendrel-admin registry: cannot " << what << ": " << RegistryFailureReason(error)
              << '\n';
  return kExitFailed;
}

// ---- Value data as text ----------------------------------------------------------------------

std::string TypeName(DWORD type) {
  switch (type) {
    case REG_NONE: return "REG_NONE";
    case REG_SZ: return "REG_SZ";
    case REG_EXPAND_SZ: return "REG_EXPAND_SZ";
    case REG_BINARY: return "REG_BINARY";
    case REG_DWORD: return "REG_DWORD";
    case REG_DWORD_BIG_ENDIAN: return "REG_DWORD_BIG_ENDIAN";
    case REG_LINK: return "REG_LINK";
    case REG_MULTI_SZ: return "REG_MULTI_SZ";
    case REG_QWORD: return "REG_QWORD";
    default: return "type " + std::to_string(type);
  }
}

std::uint64_t LittleEndian(const std::vector<BYTE>& data) {
  std::uint64_t value = 0;
  for (std::size_t i = data.size(); i > 0; --i) value = (value << 8) | data[i - 1];
  return value;
}

// The UTF-16 text of the data (little-endian units; an odd last byte is not a character).
win32::WideString Utf16Units(const std::vector<BYTE>& data) {
  win32::WideString units;
  for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
    units += static_cast<WCHAR>(data[i] | (data[i + 1] << 8));
  }
  return units;
}

std::string Hex(const std::vector<BYTE>& data) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (BYTE byte : data) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

// The value as lines of text: a number in decimal, a string up to its terminator, each string
// of a multi-string on its own line, anything else (or a number of the wrong size) in hex.
std::vector<std::string> ValueLines(DWORD type, const std::vector<BYTE>& data) {
  if ((type == REG_DWORD && data.size() == 4) || (type == REG_QWORD && data.size() == 8)) {
    return {std::to_string(LittleEndian(data))};
  }
  if (type == REG_DWORD_BIG_ENDIAN && data.size() == 4) {
    return {std::to_string((std::uint32_t{data[0]} << 24) | (data[1] << 16) | (data[2] << 8) | data[3])};
  }
  if (type == REG_SZ || type == REG_EXPAND_SZ || type == REG_LINK) {
    win32::WideString text = Utf16Units(data);
    return {win32::Utf16ToUtf8(win32::WideStringView(text).substr(0, text.find(_T('\0'))))};
  }
  if (type == REG_MULTI_SZ) {
    std::vector<std::string> lines;
    win32::WideString text = Utf16Units(data);
    win32::WideStringView rest(text);
    while (!rest.empty() && rest.front() != _T('\0')) {
      std::size_t end = rest.find(_T('\0'));
      lines.push_back(win32::Utf16ToUtf8(rest.substr(0, end)));
      if (end == win32::WideStringView::npos) break;
      rest.remove_prefix(end + 1);
    }
    return lines;
  }
  return {Hex(data)};
}

// The value on one line, for listings: the strings of a multi-string separated by "\0".
std::string ValueOnOneLine(DWORD type, const std::vector<BYTE>& data) {
  std::string line;
  for (const std::string& part : ValueLines(type, data)) {
    if (!line.empty()) line += "\\0";
    line += part;
  }
  return line;
}

// ---- Value data from arguments ---------------------------------------------------------------

struct NewValue {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

void AppendLittleEndian(std::vector<BYTE>& data, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) data.push_back(static_cast<BYTE>(value >> (8 * i)));
}

// Appends the text as terminated UTF-16; false when it is not valid UTF-8.
bool AppendText(std::vector<BYTE>& data, const std::string& utf8) {
  std::optional<win32::WideString> text = win32::Utf8ToUtf16Strict(utf8);
  if (!text) return false;
  for (WCHAR unit : *text) AppendLittleEndian(data, unit, 2);
  AppendLittleEndian(data, 0, 2);
  return true;
}

constexpr const char* kNotUtf8 = "a text of the value is not valid UTF-8";

// A number in decimal, or in hex after "0x"; nothing when it is not one or exceeds `limit`.
std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t limit) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  std::uint64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > limit) {
    return std::nullopt;
  }
  return value;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Bytes written as pairs of hex digits ("01ff"); nothing when the text is not that.
std::optional<std::vector<BYTE>> ParseHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<BYTE> bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    int high = HexDigit(text[i]);
    int low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<BYTE>(high << 4 | low));
  }
  return bytes;
}

// The value the options of "set" describe; a reason in `problem` when they describe none.
std::optional<NewValue> ParseNewValue(std::span<const std::string> options, std::string& problem) {
  if (options.empty()) {
    problem = "give the value's type and data";
    return std::nullopt;
  }
  const std::string& kind = options[0];
  std::span<const std::string> rest = options.subspan(1);
  NewValue value;
  if (kind == "--multi") {
    value.type = REG_MULTI_SZ;
    for (const std::string& text : rest) {
      if (text.empty()) {
        problem = "a multi-string cannot hold an empty string";
        return std::nullopt;
      }
      if (!AppendText(value.data, text)) {
        problem = kNotUtf8;
        return std::nullopt;
      }
    }
    AppendLittleEndian(value.data, 0, 2);
    return value;
  }
  if (rest.size() != 1) {
    problem = kind + " takes exactly one argument";
    return std::nullopt;
  }
  const std::string& argument = rest[0];
  if (kind == "--dword" || kind == "--qword") {
    const bool dword = kind == "--dword";
    auto number = ParseNumber(argument, dword ? 0xFFFFFFFFull : ~0ull);
    if (!number) {
      problem = "'" + argument + "' is not a " + (dword ? "32" : "64") + "-bit unsigned number";
      return std::nullopt;
    }
    value.type = dword ? REG_DWORD : REG_QWORD;
    AppendLittleEndian(value.data, *number, dword ? 4 : 8);
    return value;
  }
  if (kind == "--string" || kind == "--expand") {
    value.type = kind == "--string" ? REG_SZ : REG_EXPAND_SZ;
    if (!AppendText(value.data, argument)) {
      problem = kNotUtf8;
      return std::nullopt;
    }
    return value;
  }
  if (kind == "--binary") {
    auto bytes = ParseHex(argument);
    if (!bytes) {
      problem = "'" + argument + "' is not a sequence of hex byte pairs";
      return std::nullopt;
    }
    value.type = REG_BINARY;
    value.data = std::move(*bytes);
    return value;
  }
  problem = "unknown value kind '" + kind + "'";
  return std::nullopt;
}

// ---- The operations ---------------------------------------------------------------------------

LONG QueryValue(HKEY key, const win32::WideString& name, DWORD& type, std::vector<BYTE>& data) {
  DWORD size = 0;
  LONG status = RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size);
  // The value may grow between the two calls when another process changes it.
  while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
    data.resize(size);
    status = RegQueryValueExW(key, name.c_str(), nullptr, &type, data.data(), &size);
    if (status == ERROR_SUCCESS) {
      data.resize(size);
      return ERROR_SUCCESS;
    }
  }
  return status;
}

int Get(CommandContext& context, const KeyArgument& key, const NameArgument& name, bool showType) {
  OpenedKey opened;
  if (LONG error = opened.Open(key, KEY_QUERY_VALUE); error != ERROR_SUCCESS) {
    return Failed(context, "open key " + key.shown, error);
  }
  DWORD type = 0;
  std::vector<BYTE> data;
  if (LONG error = QueryValue(opened.get(), name.name, type, data); error != ERROR_SUCCESS) {
    return Failed(context, "read value " + name.shown + " of " + key.shown, error);
  }
  if (showType) context.out << TypeName(type) << '\n';
  for (const std::string& line : ValueLines(type, data)) {
    context.out << win32::TerminalText(line) << '\n';
  }
  return kExitOk;
}

int Set(CommandContext& context, const KeyArgument& key, const NameArgument& name,
        std::span<const std::string> options) {
  std::string problem;
  std::optional<NewValue> value = ParseNewValue(options, problem);
  if (!value) return UsageError(context, kRegistryCommand, problem);
  OpenedKey opened;
  if (LONG error = opened.Create(key, KEY_SET_VALUE); error != ERROR_SUCCESS) {
    return Failed(context, "create key " + key.shown, error);
  }
  LONG error = RegSetValueExW(opened.get(), name.name.c_str(), 0, value->type,
                              value->data.data(), static_cast<DWORD>(value->data.size()));
  if (error != ERROR_SUCCESS) {
    return Failed(context, "set value " + name.shown + " of " + key.shown, error);
  }
  return kExitOk;
}

int DeleteValue(CommandContext& context, const KeyArgument& key, const NameArgument& name) {
  OpenedKey opened;
  if (LONG error = opened.Open(key, KEY_SET_VALUE); error != ERROR_SUCCESS) {
    return Failed(context, "open key " + key.shown, error);
  }
  if (LONG error = RegDeleteValueW(opened.get(), name.name.c_str()); error != ERROR_SUCCESS) {
    return Failed(context, "delete value " + name.shown + " of " + key.shown, error);
  }
  return kExitOk;
}

int DeleteKey(CommandContext& context, const KeyArgument& key) {
  if (key.path.empty() || key.path == _T("\\")) {
    context.err << "sendrel-admin registry: cannot delete " << key.shown
                << ": the root of the registry cannot be deleted\n";
    return kExitFailed;
  }
  if (LONG error = RegDeleteTreeW(HKEY_CURRENT_USER, key.path.c_str()); error != ERROR_SUCCESS) {
    return Failed(context, "delete key " + key.shown, error);
  }
  return kExitOk;
}

// Calls `visit` with each name the enumeration hands out, until it runs out; its error if it
// fails on the way.
template <typename Enumerate, typename Visit>
LONG ForEachEntry(Enumerate enumerate, Visit visit) {
  for (DWORD index = 0;; ++index) {
    LONG status = enumerate(index);
    if (status == ERROR_NO_MORE_ITEMS) return ERROR_SUCCESS;
    if (status != ERROR_SUCCESS) return status;
    visit();
  }
}

int List(CommandContext& context, const KeyArgument& key) {
  OpenedKey opened;
  if (LONG error = opened.Open(key, KEY_READ); error != ERROR_SUCCESS) {
    return Failed(context, "open key " + key.shown, error);
  }
  DWORD maxSubKey = 0;
  DWORD maxValueName = 0;
  DWORD maxValue = 0;
  if (LONG error = RegQueryInfoKeyW(opened.get(), nullptr, nullptr, nullptr, nullptr, &maxSubKey,
                                    nullptr, nullptr, &maxValueName, &maxValue, nullptr, nullptr);
      error != ERROR_SUCCESS) {
    return Failed(context, "read key " + key.shown, error);
  }

  win32::WideString name(std::max(maxSubKey, maxValueName) + 1, _T('\0'));
  DWORD length = 0;
  LONG error = ForEachEntry(
      [&](DWORD index) {
        length = static_cast<DWORD>(name.size());
        return RegEnumKeyExW(opened.get(), index, name.data(), &length, nullptr, nullptr, nullptr,
                             nullptr);
      },
      [&] { context.out << win32::TerminalText(name.substr(0, length)) << "\\\n"; });
  if (error != ERROR_SUCCESS) return Failed(context, "list the subkeys of " + key.shown, error);

  std::vector<BYTE> data(maxValue);
  DWORD type = 0;
  DWORD size = 0;
  error = ForEachEntry(
      [&](DWORD index) {
        length = static_cast<DWORD>(name.size());
        size = static_cast<DWORD>(data.size());
        return RegEnumValueW(opened.get(), index, name.data(), &length, nullptr, &type,
                             data.data(), &size);
      },
      [&] {
        std::string shown = length == 0 ? "(default)" : win32::TerminalText(name.substr(0, length));
        std::vector<BYTE> value(data.begin(), data.begin() + size);
        context.out << shown << "    " << TypeName(type) << "    "
                    << win32::TerminalText(ValueOnOneLine(type, value)) << '\n';
      });
  if (error != ERROR_SUCCESS) return Failed(context, "list the values of " + key.shown, error);
  return kExitOk;
}

int RunRegistry(CommandContext& context) {
  std::span<const std::string> args = context.args;
  if (args.size() < 2) return UsageError(context, kRegistryCommand);
  const std::string& operation = args[0];
  std::string problem;
  std::optional<KeyArgument> key = ParseKey(args[1], problem);
  if (!key) return UsageError(context, kRegistryCommand, problem);
  std::optional<NameArgument> name;
  if (args.size() >= 3) {
    name = ParseName(args[2]);
    if (!name) return UsageError(context, kRegistryCommand, "the value name is not valid UTF-8");
  }
  if (operation == "get" && (args.size() == 3 || (args.size() == 4 && args[3] == "--type"))) {
    return Get(context, *key, *name, args.size() == 4);
  }
  if (operation == "set" && args.size() >= 3) return Set(context, *key, *name, args.subspan(3));
  if (operation == "delete" && args.size() == 3) return DeleteValue(context, *key, *name);
  if (operation == "delete" && args.size() == 2) return DeleteKey(context, *key);
  if (operation == "list" && args.size() == 2) return List(context, *key);
  return UsageError(context, kRegistryCommand);
}

}  // namespace
