// Compiled with HostCodepage renamed, like the Windows build's sources it reaches.
#include "WindowsHostCodepage.h"

#include <stdexcept>
#include <string>

#include "client/programcall/HostCodepage.h"

namespace windowscodepage {
namespace {

// Turns the null that ForCcsid gives for a CCSID it cannot convert into an exception naming the
// number, so a test fails with that message instead of dereferencing null.
programcall::HostCodepage& Opened(std::uint32_t ccsid) {
  programcall::HostCodepage* codepage = programcall::HostCodepage::ForCcsid(ccsid);
  if (codepage == nullptr) {
    throw std::runtime_error("the Windows build cannot convert CCSID " + std::to_string(ccsid));
  }
  return *codepage;
}

}  // namespace

// Asks without throwing, so callers can probe a CCSID before using the functions below.
bool Opens(std::uint32_t ccsid) { return programcall::HostCodepage::ForCcsid(ccsid) != nullptr; }

// False comes from the code page itself; a CCSID that cannot be opened throws instead.
bool Encode(std::uint32_t ccsid, win32::WideStringView text, std::vector<std::uint8_t>& out) {
  return Opened(ccsid).Encode(text, out);
}

void Decode(std::uint32_t ccsid, std::span<const std::uint8_t> bytes, win32::WideString& out) {
  Opened(ccsid).Decode(bytes, out);
}

std::vector<std::uint8_t> Blank(std::uint32_t ccsid) { return Opened(ccsid).blank(); }

std::vector<std::uint32_t> RequestCcsids() { return programcall::HostCodepage::RequestCcsids(); }

}  // namespace windowscodepage
