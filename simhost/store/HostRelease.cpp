/*
 * Reads six digits into one number and writes them back, so that releases compare as integers.
 */
#include "simhost/store/HostRelease.h"

#include <cstdio>

namespace simhost {

std::optional<HostRelease> HostRelease::Parse(std::string_view text) {
  if (text.size() != 6) return std::nullopt;
  int value = 0;
  for (char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + (digit - '0');
  }
  return HostRelease(value);
}

std::string HostRelease::Text() const {
  char text[8];
  // Puts back the leading zero the number has lost: 50100 becomes "050100".
  std::snprintf(text, sizeof text, "%06d", value_);
  return text;
}

}  // namespace simhost
