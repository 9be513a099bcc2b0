// The names resources are known by: a resource's type and name, and the class, menu and title
// fields of templates, are each an ordinal (a 16-bit number) or a text. A name handed to the
// API is a MAKEINTRESOURCE number, a "#123" text standing for the number, or a text; texts
// compare without regard to case, as the resource compiler stores them in upper case and
// FindResourceW looks them up so.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/win32/WinTypes.h"

namespace win32 {

using ResourceText = std::basic_string<WCHAR>;

struct ResourceName {
  std::optional<WORD> ordinal;  // set for a number
  ResourceText text;            // the text otherwise; empty with no ordinal: no name at all

  bool IsNone() const { return !ordinal && text.empty(); }

  static ResourceName Number(WORD value) { return {value, {}}; }
  static ResourceName Named(ResourceText value) { return {std::nullopt, std::move(value)}; }
};

// The name an API argument stands for: MAKEINTRESOURCE(n) or "#n" give the number n, any other
// text itself. Nothing for a "#" not followed by a decimal number of at most 65535, or an empty
// text.
std::optional<ResourceName> ResourceNameOf(LPCWSTR argument);

// True when `stored` names what `wanted` asks for: the same number, or texts equal apart from
// the case of ASCII letters.
bool ResourceNamesMatch(const ResourceName& stored, const ResourceName& wanted);

}  // namespace win32
