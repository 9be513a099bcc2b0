// What the network transport needs from whoever keeps a system's settings: the certificate
// fingerprint pinned for it, and a place to pin one at first use.
#pragma once

#include <optional>
#include <string>

namespace transport::network {

class CertificatePins {
 public:
  virtual ~CertificatePins() = default;

  // The fingerprint pinned for the system; empty when none is.
  virtual std::string Pinned(const std::string& system) = 0;

  // Pins the fingerprint for the system; the reason when it cannot be kept.
  virtual std::optional<std::string> Pin(const std::string& system,
                                         const std::string& fingerprint) = 0;
};

}  // namespace transport::network
