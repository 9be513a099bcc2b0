#include "client/programcall/PcHostRelease.h"

#include <new>

#include "client/programcall/HostDirectory.h"
#include "client/programcall/Utf16Text.h"

namespace {
constexpr DWORD kReleaseBufferBytes = 7 * sizeof(WCHAR);
}

void PcQueryHostRelease(LPCWSTR upperCasedSystem, WCHAR* buffer, DWORD bufferBytes) {
  if (buffer == nullptr || bufferBytes < kReleaseBufferBytes) return;
  try {
    programcall::HostSystem host;
    if (!programcall::HostDirectory::Instance()
             .Resolve(programcall::WideView(upperCasedSystem), &host, nullptr)
             .ok() ||
        host.releaseText.empty()) {
      return;
    }
    programcall::CopyToBuffer(programcall::ToUtf16(host.releaseText), buffer, kReleaseBufferBytes);
  } catch (const std::bad_alloc&) {
    // The buffer stays as it was: the caller then takes the oldest choices.
  }
}
