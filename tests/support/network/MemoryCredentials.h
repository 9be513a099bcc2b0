// What a network transport needs from its owner, kept in memory for tests and benchmarks:
// certificate pins per system, and a password that counts how often it was asked for.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "transport/network/CertificatePins.h"
#include "transport/network/PasswordSource.h"

namespace testsupport {

class MemoryPins : public transport::network::CertificatePins {
 public:
  std::string Pinned(const std::string& system) override {
    auto found = pins.find(system);
    return found == pins.end() ? std::string() : found->second;
  }
  std::optional<std::string> Pin(const std::string& system, const std::string& fingerprint) override {
    pins[system] = fingerprint;
    return std::nullopt;
  }
  std::map<std::string, std::string> pins;
};

class CountingPassword : public transport::network::PasswordSource {
 public:
  explicit CountingPassword(std::optional<std::string> given) : password(std::move(given)) {}
  std::optional<std::string> Password(const std::string&, const std::string&,
                                      std::string* problem) override {
    ++asked;
    if (!password) *problem = "none was given";
    return password;
  }
  std::optional<std::string> password;
  int asked = 0;
};

}  // namespace testsupport
