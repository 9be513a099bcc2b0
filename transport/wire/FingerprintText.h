// How a certificate's fingerprint is written wherever it is shown, pinned or compared, by the
// server that shows it and by every transport that pins it: the digest's bytes as upper-case
// hex pairs separated by colons ("AB:01:...").
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace transport::wire {

std::string FingerprintText(std::span<const std::uint8_t> digest);

}  // namespace transport::wire
