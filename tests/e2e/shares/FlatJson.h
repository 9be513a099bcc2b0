// A strict reader for the one JSON shape the console's --json output has: an array of flat
// objects whose values are strings or integers. Anything else (nesting, other value kinds,
// duplicate keys, trailing text) is refused, so a test sees malformed output as a failure.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace flatjson {

using Value = std::variant<std::string, long long>;
using Object = std::map<std::string, Value>;

struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The objects of the array in text, in order; throws ParseError naming the offset of the fault.
std::vector<Object> ParseArray(std::string_view text);

}  // namespace flatjson
