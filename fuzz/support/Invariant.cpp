/*
 * Writes a broken invariant to stderr with an explicit length, since a string_view need not be
 * null-terminated, then aborts.
 */
#include "fuzz/support/Invariant.h"

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

void Require(bool holds, std::string_view what) {
  if (holds) return;
  std::fprintf(stderr, "fuzzing invariant broken: %.*s\n", static_cast<int>(what.size()),
               what.data());
  std::abort();
}

}  // namespace fuzzing
