/*
 * Describes each CCSID of a listing into a buffer of the one size the run carries and holds the
 * answers to the service's promises. The size is read off the front of the input, and the rest is
 * left for the host script. The handle from the open serves the later calls and is closed last.
 */
#include "fuzz/CcsidDescriptionsCase.h"

#include <vector>

#include "client/programcall/PcCcsidDescriptions.h"
#include "fuzz/support/Invariant.h"
#include "fuzz/support/LoadedModule.h"

namespace fuzzing {
namespace {

// A description is at most 60 characters, so it needs at most this many bytes.
constexpr DWORD kLongestNeed = 61 * sizeof(WCHAR);

void CheckDescription(PcCcsidDescriptions* service, DWORD ccsid, std::uint16_t describeBytes) {
  // Exactly the bytes claimed (and one character for a size of 0), on the heap, so a write past
  // them shows under the sanitizers.
  std::vector<WCHAR> buffer(describeBytes / sizeof(WCHAR) + (describeBytes % 2 != 0 ? 1 : 0) +
                                (describeBytes == 0 ? 1 : 0),
                            u'#');
  // Goes in as the size offered and comes back as the size needed, both in bytes, so the checks
  // below compare it with describeBytes. A text of 9 characters needs (9 + 1) * 2 = 20: 20 offered
  // must succeed, 19 must be too small.
  DWORD bytes = describeBytes;
  int returnCode = -1;
  PcDescribeCcsid(service, ccsid, buffer.data(), &bytes, &returnCode);
  Require(bytes >= sizeof(WCHAR) && bytes <= kLongestNeed, "the size needed is that of a description");
  if (describeBytes >= bytes) {
    Require(returnCode == PC_CCSID_OK, "a listed CCSID is described when the buffer is large enough");
  } else {
    Require(returnCode == PC_CCSID_BUFFER_TOO_SMALL, "a short buffer is said to be too small");
  }
}

}  // namespace

CcsidDescriptionsCase CcsidDescriptionsCase::Read(FuzzInput& input) {
  CcsidDescriptionsCase run;
  run.describeBytes = input.BigEndian16();
  return run;
}

void CcsidDescriptionsCase::Write(FuzzInputWriter& output) const { output.BigEndian16(describeBytes); }

void RunCcsidDescriptionsCase(const CcsidDescriptionsCase& run) {
  int returnCode = -1;
  PcCcsidDescriptions* service = PcOpenCcsidDescriptions(kFuzzSystem, &returnCode);
  Require((service != nullptr) == (returnCode == 0), "a service comes with return code 0 only");
  if (service == nullptr) return;
  const int count = PcCcsidCount(service);
  Require(count >= 0 && count <= 0xFFFF, "the service knows at most what one listing holds");
  // Starting at 0 with a strict comparison also rules out a CCSID of 0 and a repeated one: 37
  // after 37 fails.
  DWORD previous = 0;
  for (int index = 0; index < count; ++index) {
    const DWORD ccsid = PcCcsidAt(service, index);
    Require(ccsid > previous && ccsid <= 0xFFFF, "the CCSIDs are ascending, each 1 to 65535");
    previous = ccsid;
    CheckDescription(service, ccsid, run.describeBytes);
  }
  Require(PcCcsidAt(service, count) == 0, "past the end is 0");
  PcCloseCcsidDescriptions(service);
}

}  // namespace fuzzing
