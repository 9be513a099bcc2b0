/*
 * Builds the batch text line by line, cycling through four request forms by line number, so equal
 * counts give equal text and a count of zero gives none.
 */
#include "tests/support/AddressBatch.h"

namespace testsupport {

std::string AddressBatch(int lines) {
  std::string input;
  for (int i = 0; i < lines; ++i) {
    switch (i % 4) {
      case 0: input += "ip4\t10.0.0." + std::to_string(i % 256) + "\n"; break;
      case 1: input += "ip6\tfe80::" + std::to_string(i % 10000) + "\n"; break;
      case 2: input += "from-uint32\t" + std::to_string(i) + "\n"; break;
      default: input += "contains\t10.0.0.1\t10.0.0.9\t10.0.0." + std::to_string(i % 16) + "\n"; break;
    }
  }
  return input;
}

}  // namespace testsupport
