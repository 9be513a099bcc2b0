// What a bounds-checked decoder gives: the value, or why the payload was refused.
#pragma once

#include <optional>
#include <string>

namespace transport::wire {

template <typename T>
struct Decoded {
  std::optional<T> value;
  std::string error;  // set when !value: what was wrong with the payload, readable

  bool ok() const { return value.has_value(); }
};

}  // namespace transport::wire
