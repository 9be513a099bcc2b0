#include "simhost/PasswordHashing.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace simhost {
namespace {

// 2^14 with r 8 takes 16 MiB and tens of milliseconds per check: dear for a guesser, cheap
// enough for fifty consoles signing on at once.
constexpr std::uint64_t kCostN = 1u << 14;
constexpr std::uint32_t kCostR = 8;
constexpr std::uint32_t kCostP = 1;
constexpr std::size_t kSaltLength = 16;
constexpr std::size_t kHashLength = 32;
// A stored hash asking for more than this is refused rather than allowed to exhaust memory.
constexpr std::uint64_t kMaxMemory = 256u * 1024u * 1024u;

bool ParametersAcceptable(const PasswordHash& stored) {
  bool powerOfTwo = stored.n > 1 && (stored.n & (stored.n - 1)) == 0;
  return powerOfTwo && stored.r > 0 && stored.p > 0 && stored.p <= 16 && !stored.salt.empty() &&
         stored.hash.size() == kHashLength && 128 * stored.n * stored.r * stored.p <= kMaxMemory;
}

bool Derive(const PasswordHash& parameters, std::string_view password, std::uint8_t* out) {
  return EVP_PBE_scrypt(password.data(), password.size(), parameters.salt.data(),
                        parameters.salt.size(), parameters.n, parameters.r, parameters.p,
                        kMaxMemory + 1024 * 1024, out, kHashLength) == 1;
}

PasswordHash CurrentParameters() {
  PasswordHash hash;
  hash.n = kCostN;
  hash.r = kCostR;
  hash.p = kCostP;
  hash.salt.resize(kSaltLength);
  hash.hash.resize(kHashLength);
  return hash;
}

}  // namespace

PasswordHash HashPassword(std::string_view password) {
  PasswordHash made = CurrentParameters();
  if (RAND_bytes(made.salt.data(), static_cast<int>(made.salt.size())) != 1) {
    throw std::runtime_error("the system's random source gave no salt for the password");
  }
  if (!Derive(made, password, made.hash.data())) {
    throw std::runtime_error("scrypt could not hash the password");
  }
  return made;
}

bool PasswordMatches(const PasswordHash& stored, std::string_view password) {
  if (!ParametersAcceptable(stored)) return false;
  std::uint8_t derived[kHashLength];
  if (!Derive(stored, password, derived)) return false;
  return CRYPTO_memcmp(derived, stored.hash.data(), kHashLength) == 0;
}

const PasswordHash& DecoyPasswordHash() {
  // An all-zero hash: scrypt's output for any password is as good as never all zero.
  static const PasswordHash decoy = [] {
    PasswordHash hash = CurrentParameters();
    hash.salt.assign(kSaltLength, 0x5A);
    return hash;
  }();
  return decoy;
}

}  // namespace simhost
