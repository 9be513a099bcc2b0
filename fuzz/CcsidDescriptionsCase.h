// One run of the ccsid_descriptions harness: the buffer size a page gives to describe a CCSID,
// then the host script that answers the CCSID listing. The harness and the seed maker share it.
//
// Layout: the buffer size in bytes (16 bits, big-endian).
#pragma once

#include <cstdint>

#include "fuzz/support/FuzzInput.h"

namespace fuzzing {

struct CcsidDescriptionsCase {
  std::uint16_t describeBytes = 0;

  static CcsidDescriptionsCase Read(FuzzInput& input);
  void Write(FuzzInputWriter& output) const;
};

// Opens the CCSID description service for kFuzzSystem through the program-call component,
// describes every CCSID it lists into a buffer of the case's size, and checks what the service
// promises.
void RunCcsidDescriptionsCase(const CcsidDescriptionsCase& run);

}  // namespace fuzzing
