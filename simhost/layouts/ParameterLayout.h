// A host program's parameter list as the host expects it: for each parameter its usage, its
// size in bytes and the release from which it exists. A request is checked against the layout
// for the called system's release before the program looks at any value, so a program reads
// only parameters of the size it knows. Parameters gated by release come after the others,
// as in every host parameter list.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "simhost/store/HostRelease.h"
#include "transport/HostTransport.h"

namespace simhost {

class HostTextCodec;

struct ParameterSlot {
  transport::Usage usage;
  std::uint32_t length;  // bytes of an input, or the output's length; 0 = any output length
  HostRelease from = HostRelease::Of(0, 0, 0);
};

class ParameterLayout {
 public:
  explicit ParameterLayout(std::span<const ParameterSlot> slots) : slots_(slots) {}

  // How many parameters a system of that release expects.
  std::size_t CountFor(HostRelease release) const;

  // Nothing when the parameters fit the layout for the release; otherwise the message the
  // host ends the call with: a wrong count, a wrong usage or a wrong size.
  std::optional<transport::HostMessage> Check(const std::vector<transport::Parameter>& parameters,
                                              HostRelease release, HostTextCodec& codec) const;

 private:
  std::span<const ParameterSlot> slots_;
};

}  // namespace simhost
