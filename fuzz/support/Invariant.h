// How a harness states what must hold beyond "no crash": a broken invariant prints what was
// expected and aborts, which libFuzzer reports as a crash and keeps the input that caused it.
#pragma once

#include <string_view>

namespace fuzzing {

// Aborts with the message when holds is false.
void Require(bool holds, std::string_view what);

}  // namespace fuzzing
