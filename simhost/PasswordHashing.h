// Making and checking password hashes with OpenSSL's scrypt. Checking compares in constant
// time, and costs the same whether or not the hash it is given belongs to a real user, so a
// sign-on cannot tell by its time which user profiles exist. Safe to use from any thread.
#pragma once

#include <string_view>

#include "simhost/store/PasswordHash.h"

namespace simhost {

// A fresh salt and the password's hash under the current parameters. Throws
// std::runtime_error when the system's random source or scrypt fails.
PasswordHash HashPassword(std::string_view password);

// True when the password hashes to `stored` under its salt and parameters. A hash with
// parameters outside the bounds this host accepts never matches.
bool PasswordMatches(const PasswordHash& stored, std::string_view password);

// A hash no password matches, made with the current parameters: checked in place of a user
// profile that does not exist.
const PasswordHash& DecoyPasswordHash();

}  // namespace simhost
