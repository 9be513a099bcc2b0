// The Windows build's host code pages (HostCodepage.cpp with HostCodepageWindows.cpp, the
// generated tables instead of ICU), built on Linux under another class name so that a test
// program holds them beside the ICU ones. These functions reach them by CCSID, in the
// component's terms.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/extras/TextEdges.h"

namespace windowscodepage {

// False when the Windows build cannot convert the CCSID.
bool Opens(std::uint32_t ccsid);
// Require Opens(ccsid).
bool Encode(std::uint32_t ccsid, win32::WideStringView text, std::vector<std::uint8_t>& out);
void Decode(std::uint32_t ccsid, std::span<const std::uint8_t> bytes, win32::WideString& out);
std::vector<std::uint8_t> Blank(std::uint32_t ccsid);

std::vector<std::uint32_t> RequestCcsids();

}  // namespace windowscodepage
