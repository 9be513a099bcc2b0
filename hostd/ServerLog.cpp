/*
 * Escapes each event's text, then writes and flushes it as one prefixed line under a lock.
 */
#include "hostd/ServerLog.h"

#include <cstdio>
#include <string>

namespace hostd {

namespace {

std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable; a line feed, 0x0A,
    // becomes \x0A.
    if (byte >= 0x20 && byte != 0x7F) {
      escaped += c;
      continue;
    }
    escaped += "\\x";
    escaped += kHex[byte >> 4];
    escaped += kHex[byte & 0xF];
  }
  return escaped;
}

}  // namespace

void ServerLog::Line(std::string_view text) {
  std::string line = "sendrel-hostd: " + Escaped(text) + "\n";
  std::lock_guard lock(mutex_);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace hostd
