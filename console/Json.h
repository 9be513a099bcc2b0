// JSON text for the console's --json output.
#pragma once

#include <string>
#include <string_view>

// The UTF-8 text as a JSON string literal, quotes included. Control characters (C0, DEL and
// C1) are escaped, so the output can neither drive a terminal it is shown on nor lose them;
// ill-formed UTF-8 becomes U+FFFD, so the literal is always valid JSON.
std::string JsonString(std::string_view utf8);
