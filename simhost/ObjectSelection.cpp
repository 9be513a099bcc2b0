/*
 * Turns the type, library and name texts of an object list request into typed values. Both the
 * library and the name parser try special values first, then a generic name, then a plain name;
 * nullopt marks text that fits none. Generic prefixes and plain names obey the same rule,
 * IsObjectName.
 */
#include "simhost/ObjectSelection.h"

#include "simhost/layouts/HostFieldSizes.h"

namespace simhost {
namespace {

// Upper case only: callers must fold case first, or prtlib is refused.
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || c == '$' || c == '#' || c == '@'; }
bool IsNameCharacter(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '_'; }

// "PRT*": the text before the "*" when it is the start of a name, else nothing.
std::optional<std::string> GenericPrefix(std::string_view value) {
  // A lone * has no prefix and is refused. The prefix may use all ten characters of a name, so a
  // generic value can be eleven long.
  if (value.size() < 2 || value.back() != '*') return std::nullopt;
  std::string_view prefix = value.substr(0, value.size() - 1);
  if (!IsObjectName(prefix)) return std::nullopt;
  return std::string(prefix);
}

}  // namespace

bool IsObjectName(std::string_view name) {
  if (name.empty() || name.size() > kObjectNameLength || !IsNameStart(name.front())) return false;
  for (char c : name) {
    if (!IsNameCharacter(c)) return false;
  }
  return true;
}

std::optional<ObjectKind> ParseObjectType(std::string_view type) {
  if (type == "*PRTF") return ObjectKind::PrinterFile;
  if (type == "*OUTQ") return ObjectKind::OutputQueue;
  return std::nullopt;
}

std::optional<ObjectSelection::Libraries> ParseLibraryValue(std::string_view library,
                                                            std::string* name) {
  using Libraries = ObjectSelection::Libraries;
  // Cleared first, so name stays empty unless the result is Named or Generic.
  name->clear();
  if (library == "*ALL") return Libraries::All;
  if (library == "*LIBL") return Libraries::LibraryList;
  if (library == "*CURLIB") return Libraries::Current;
  if (std::optional<std::string> prefix = GenericPrefix(library)) {
    *name = std::move(*prefix);
    return Libraries::Generic;
  }
  if (!IsObjectName(library)) return std::nullopt;
  *name = std::string(library);
  return Libraries::Named;
}

std::optional<TextMatch> ParseObjectNameValue(std::string_view name) {
  if (name == "*ALL") return TextMatch{};
  if (std::optional<std::string> prefix = GenericPrefix(name)) {
    return TextMatch{TextMatch::Kind::Prefix, std::move(*prefix)};
  }
  if (!IsObjectName(name)) return std::nullopt;
  return TextMatch{TextMatch::Kind::Exact, std::string(name)};
}

}  // namespace simhost
