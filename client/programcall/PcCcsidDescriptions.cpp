/*
 * Answers questions about a host's CCSIDs from a list fetched once. PcOpenCcsidDescriptions fills
 * the list through ListCcsids and passes ownership to the caller, who ends it with
 * PcCloseCcsidDescriptions. The calls in between only read the list and never reach the host.
 * Opening failures are both returned as a code and noted as the latest failure; later calls only
 * set their return code.
 */
#include "client/programcall/PcCcsidDescriptions.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "client/programcall/CcsidListing.h"
#include "client/programcall/PcLastFailure.h"
#include "client/programcall/TextBuffer.h"

struct PcCcsidDescriptions {
  std::vector<programcall::CcsidDescription> entries;  // ascending by CCSID
};

namespace {

// The binary search needs the entries in ascending order. It stops at the first CCSID not below
// the wanted one, so the equality test is needed: with 37 and 500 listed, looking for 273 stops at
// 500 and gives null. The result points into the service's own list.
const programcall::CcsidDescription* Find(const PcCcsidDescriptions& service, DWORD ccsid) {
  auto found = std::lower_bound(
      service.entries.begin(), service.entries.end(), ccsid,
      [](const programcall::CcsidDescription& entry, DWORD wanted) { return entry.ccsid < wanted; });
  return found != service.entries.end() && found->ccsid == ccsid ? &*found : nullptr;
}

void SetReturnCode(int* returnCode, int value) {
  if (returnCode != nullptr) *returnCode = value;
}

}  // namespace

PcCcsidDescriptions* PcOpenCcsidDescriptions(LPCWSTR system, int* returnCode) {
  try {
    auto service = std::make_unique<PcCcsidDescriptions>();
    programcall::Status status = programcall::ListCcsids(system, &service->entries);
    if (!status.ok()) {
      const PcFailureKind kind = status.kindOr(PC_FAILURE_HOST);
      programcall::NoteFailure(kind, status.reason());
      SetReturnCode(returnCode, static_cast<int>(kind));
      return nullptr;
    }
    SetReturnCode(returnCode, PC_CCSID_OK);
    // Ownership passes to the caller only here; on the failure paths the unique_ptr frees the
    // service.
    return service.release();
  } catch (const std::bad_alloc&) {
    programcall::NoteFailure(PC_FAILURE_OUT_OF_MEMORY, "Out of memory - cannot list the CCSIDs.");
    SetReturnCode(returnCode, PC_FAILURE_OUT_OF_MEMORY);
    return nullptr;
  }
}

void PcDescribeCcsid(PcCcsidDescriptions* service, DWORD ccsid, WCHAR* buffer, DWORD* bufferBytes,
                     int* returnCode) {
  if (service == nullptr || bufferBytes == nullptr) {
    SetReturnCode(returnCode, PC_CCSID_NO_SERVICE);
    return;
  }
  const programcall::CcsidDescription* entry = Find(*service, ccsid);
  // An unknown CCSID is handled as an empty description, so the buffer and the size are still
  // written below.
  const win32::WideStringView description =
      entry != nullptr ? win32::WideStringView(entry->description) : win32::WideStringView();
  // Bytes, not characters: a description of 5 characters needs (5 + 1) * 2 = 12.
  const DWORD needed = static_cast<DWORD>((description.size() + 1) * sizeof(WCHAR));
  const bool copied = programcall::CopyToBuffer(description, buffer, *bufferBytes);
  // Must be worked out before *bufferBytes is overwritten with the needed size. With 8 bytes given
  // and 12 needed the result is false, and the caller reads 12 to retry with.
  const bool whole = copied && *bufferBytes >= needed;
  *bufferBytes = needed;
  if (entry == nullptr) {
    SetReturnCode(returnCode, PC_CCSID_UNKNOWN);
  } else {
    SetReturnCode(returnCode, whole ? PC_CCSID_OK : PC_CCSID_BUFFER_TOO_SMALL);
  }
}

int PcCcsidCount(const PcCcsidDescriptions* service) {
  return service != nullptr ? static_cast<int>(service->entries.size()) : 0;
}

DWORD PcCcsidAt(const PcCcsidDescriptions* service, int index) {
  // The sign is tested before the cast, because a negative index would turn into a huge unsigned
  // one.
  if (service == nullptr || index < 0 || static_cast<std::size_t>(index) >= service->entries.size()) {
    return 0;
  }
  return service->entries[static_cast<std::size_t>(index)].ccsid;
}

void PcCloseCcsidDescriptions(PcCcsidDescriptions* service) { delete service; }
