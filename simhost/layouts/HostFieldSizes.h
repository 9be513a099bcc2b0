// The sizes of the host's fields, in host bytes: what the store lets in and what the list
// formats lay out agree on these and on nothing else.
#pragma once

#include <cstddef>

namespace simhost {

inline constexpr std::size_t kSystemNameMaximum = 8;
inline constexpr std::size_t kShareNameLength = 12;
inline constexpr std::size_t kDescriptionLength = 50;  // descriptions, second print-share text
inline constexpr std::size_t kObjectNameLength = 10;   // queues, printer files, libraries, domains
inline constexpr std::size_t kServerNameLength = 15;
inline constexpr std::size_t kPathMaximum = 1024;
inline constexpr std::size_t kExtensionLength = 46;
inline constexpr std::size_t kExtensionMaximumCount = 100;
inline constexpr std::size_t kUserNameLength = 10;
inline constexpr std::size_t kWorkstationNameLength = 15;
inline constexpr std::size_t kWorkstationAddressMaximum = 50;  // IPv4 or IPv6 text

}  // namespace simhost
