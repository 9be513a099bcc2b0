/*
 * Matches a name against "localhost", either whole or as the last label after a dot, folding case
 * by setting bit 0x20 in both bytes.
 */
#include "platform/extras/HostNamesLoopback.h"

namespace win32 {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
  }
  return true;
}

}  // namespace

bool IsLoopbackHostName(std::string_view name) {
  // Only one dot is removed, so "localhost.." still ends in a dot and is not matched.
  if (!name.empty() && name.back() == '.') name.remove_suffix(1);  // the absolute form
  constexpr std::string_view kLocalhost = "localhost";
  if (EqualsIgnoringCase(name, kLocalhost)) return true;
  return name.size() > kLocalhost.size() + 1 &&
         name[name.size() - kLocalhost.size() - 1] == '.' &&
         EqualsIgnoringCase(name.substr(name.size() - kLocalhost.size()), kLocalhost);
}

}  // namespace win32
