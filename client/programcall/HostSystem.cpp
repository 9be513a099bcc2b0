/*
 * Turns a release text into a comparable number: "050300" gives 50300, while the five-character
 * "50300" gives 0.
 */
#include "client/programcall/HostSystem.h"

namespace programcall {

std::uint32_t ReleaseNumber(std::string_view releaseText) {
  if (releaseText.size() != 6) return 0;
  std::uint32_t number = 0;
  for (char digit : releaseText) {
    if (digit < '0' || digit > '9') return 0;
    number = number * 10 + static_cast<std::uint32_t>(digit - '0');
  }
  return number;
}

}  // namespace programcall
