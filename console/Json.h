// JSON text for the console's --json output.
#pragma once

#include <string>
#include <string_view>

// The UTF-8 text as a JSON string literal, quotes included, control characters escaped.
std::string JsonString(std::string_view utf8);
