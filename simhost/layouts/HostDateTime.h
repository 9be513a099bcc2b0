// The host's date-and-time fields: 13 characters "CYYMMDDHHMMSS", where C is 0 for the 1900s
// and 1 from 2000 on. The store keeps times as "YYYY-MM-DD HH:MM:SS"; these turn either form
// into the host's.
#pragma once

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace simhost {

inline constexpr std::size_t kHostDateTimeLength = 13;

// The host's text of a broken-down local time.
std::string HostDateTime(const std::tm& time);

// The host's text of a stored "YYYY-MM-DD HH:MM:SS" between 1900 and 2099, or nothing when
// the text is not such a time.
std::optional<std::string> HostDateTimeOf(std::string_view stored);

}  // namespace simhost
