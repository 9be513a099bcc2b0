// A strict reader for the JSON shapes the console's --json output has: an array of flat objects,
// or one such object, whose values are strings, integers, null or arrays of strings. Anything
// else (deeper nesting, other value kinds, duplicate keys, trailing text) is refused, so a test
// sees malformed output as a failure.
#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace flatjson {

using Strings = std::vector<std::string>;
using Value = std::variant<std::string, long long, std::nullptr_t, Strings>;
using Object = std::map<std::string, Value>;

struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The objects of the array in text, in order; throws ParseError naming the offset of the fault.
std::vector<Object> ParseArray(std::string_view text);
// The one object that is the whole text (a line break may end it).
Object ParseObject(std::string_view text);

}  // namespace flatjson
