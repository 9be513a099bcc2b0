// What the component knows of one host system after describing it: its release (text and
// number), its text CCSID and the handle callers get for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct PcSystemObject;
// A host system as the component hands it out: non-null after a connect or a call reached
// the system. Never dereferenced; only the component resolves it.
using PcSystemHandle = PcSystemObject*;

namespace programcall {

struct HostSystem {
  std::string name;         // upper-cased
  std::string releaseText;  // six digits, "050300", or empty when the host gave no valid one
  std::uint32_t release = 0;  // 50300; 0 (below every gate) when unknown
  std::uint16_t ccsid = 0;
  PcSystemHandle handle = nullptr;
};

// The number of a six-digit release text ("050100" → 50100), or 0 for anything else, so an
// unknown release compares below every release gate.
std::uint32_t ReleaseNumber(std::string_view releaseText);

}  // namespace programcall
