/*
 * Writes each byte as two digits, high half first, with colons only between bytes; an empty digest
 * gives empty text.
 */
#include "transport/wire/FingerprintText.h"

namespace transport::wire {

std::string FingerprintText(std::span<const std::uint8_t> digest) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < digest.size(); ++i) {
    if (i > 0) text += ':';
    text += kDigits[digest[i] >> 4];
    text += kDigits[digest[i] & 0xF];
  }
  return text;
}

}  // namespace transport::wire
