// The coded character sets the host knows, each with the description the host gives it: the
// EBCDIC country and euro pages, the ASCII, ISO and PC pages, and the Unicode forms. Every
// system supports all of them, whatever its own text CCSID, which is one of them. Descriptions
// hold letters, digits, blanks and "-,()/." only, so every EBCDIC page can carry them.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace simhost {

struct HostCcsid {
  int ccsid;
  std::string_view description;
};

// The longest description, in characters.
inline constexpr std::size_t kCcsidDescriptionMaximum = 60;

// Every CCSID the host knows, ascending.
std::span<const HostCcsid> HostCcsids();

}  // namespace simhost
