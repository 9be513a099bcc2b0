/*
 * Prints the failed call, flushes it, then aborts without unwinding.
 */
#include "platform/afx/AfxContractFault.h"

#include <cstdio>
#include <cstdlib>

void AfxContractFault(const char* what) {
  std::fprintf(stderr, "sendrel: broken contract: %s\n", what);
  std::fflush(stderr);
  std::abort();
}
