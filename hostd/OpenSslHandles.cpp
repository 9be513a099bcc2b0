/*
 * Empties the calling thread's OpenSSL error queue and keeps the newest entry, so old errors do
 * not colour a later report.
 */
#include "hostd/OpenSslHandles.h"

#include <openssl/err.h>

namespace hostd {

std::string TakeOpenSslError() {
  unsigned long code = 0;
  unsigned long latest = 0;
  while ((code = ERR_get_error()) != 0) latest = code;
  if (latest == 0) return "no error";
  char text[256];
  ERR_error_string_n(latest, text, sizeof text);
  return text;
}

}  // namespace hostd
