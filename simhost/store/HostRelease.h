// A host release: six digits, two each for version, release and modification ("050100").
// The host gates parameters, formats and entry fields by release; releases compare as the
// number they spell (040400 < 050100).
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace simhost {

class HostRelease {
 public:
  // The release the text spells, or nothing when it is not exactly six digits.
  static std::optional<HostRelease> Parse(std::string_view text);
  // A release known to be valid, for the host's own constants ("040400").
  static constexpr HostRelease Of(int version, int release, int modification) {
    return HostRelease(version * 10000 + release * 100 + modification);
  }

  // The six-digit text, "060100".
  std::string Text() const;
  // The release as a number, 60100.
  int value() const { return value_; }

  friend constexpr auto operator<=>(HostRelease, HostRelease) = default;

 private:
  explicit constexpr HostRelease(int value) : value_(value) {}
  int value_;
};

// Releases from which the host knows more parameters, formats and fields.
inline constexpr HostRelease kRelease040400 = HostRelease::Of(4, 4, 0);
inline constexpr HostRelease kRelease050100 = HostRelease::Of(5, 1, 0);
inline constexpr HostRelease kRelease050200 = HostRelease::Of(5, 2, 0);
inline constexpr HostRelease kRelease060100 = HostRelease::Of(6, 1, 0);

}  // namespace simhost
