// How a certificate's fingerprint is written wherever it is shown, pinned or compared: the
// digest's bytes as upper-case hex pairs separated by colons ("AB:01:...").
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace transport::network {

std::string FingerprintText(std::span<const std::uint8_t> digest);

}  // namespace transport::network
