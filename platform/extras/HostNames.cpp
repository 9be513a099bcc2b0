/*
 * Finds a host's official name by asking the resolver first and falling back to a fixed answer for
 * loopback names. The output string is written only on success.
 */
#include "platform/extras/HostNames.h"

#include <string_view>

#include "platform/extras/CanonicalHostName.h"

namespace win32 {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Setting bit 0x20 turns 'L' (0x4C) into 'l' (0x6C). It also merges pairs such as '@' and '`',
    // which cannot matter against the all-letter "localhost".
    if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
  }
  return true;
}

// "localhost" and any name under it ("db.localhost"), in any case, with or without the
// closing dot.
bool IsLoopbackHostName(std::string_view name) {
  if (!name.empty() && name.back() == '.') name.remove_suffix(1);  // the absolute form
  constexpr std::string_view kLocalhost = "localhost";
  if (EqualsIgnoringCase(name, kLocalhost)) return true;
  // "db.localhost" has 12 characters, so the dot is expected at index 12 - 9 - 1 = 2;
  // "mylocalhost" fails there, and ".localhost" is too short.
  return name.size() > kLocalhost.size() + 1 &&
         name[name.size() - kLocalhost.size() - 1] == '.' &&
         EqualsIgnoringCase(name.substr(name.size() - kLocalhost.size()), kLocalhost);
}

}  // namespace

bool LookUpOfficialHostName(const char* name, std::string& official) {
  if (name == nullptr || *name == '\0') return false;
  if (std::string canonical = CanonicalHostName(name); !canonical.empty()) {
    official = std::move(canonical);
    return true;
  }
  if (IsLoopbackHostName(name)) {
    official = "localhost";
    return true;
  }
  return false;
}

}  // namespace win32
