#include "client/programcall/PcHostRelease.h"

#include <new>

#include "client/programcall/HostDirectory.h"
#include "client/programcall/PcLastFailure.h"
#include "client/programcall/TextBuffer.h"
#include "platform/extras/TextEdges.h"

namespace {
constexpr DWORD kReleaseBufferBytes = 7 * sizeof(WCHAR);
}

void PcQueryHostRelease(LPCWSTR upperCasedSystem, WCHAR* buffer, DWORD bufferBytes) {
  if (buffer == nullptr || bufferBytes < kReleaseBufferBytes) return;
  try {
    programcall::HostSystem host;
    programcall::Status status = programcall::HostDirectory::Instance().Resolve(
        win32::WideView(upperCasedSystem), &host, nullptr);
    if (!status.ok()) {
      programcall::NoteFailure(status.kindOr(PC_FAILURE_UNREACHABLE), status.reason());
      return;
    }
    // A host without a valid release is no failure: its release compares below every gate.
    if (host.releaseText.empty()) return;
    programcall::CopyToBuffer(win32::Utf8ToUtf16(host.releaseText), buffer, kReleaseBufferBytes);
  } catch (const std::bad_alloc&) {
    // The buffer stays as it was: the caller then takes the oldest choices.
    programcall::NoteFailure(PC_FAILURE_OUT_OF_MEMORY, "Out of memory - cannot ask the host release.");
  }
}
