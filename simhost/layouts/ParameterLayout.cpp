/*
 * Compares a request's parameters with the slots that exist for a release and returns the message
 * for the first mismatch. Check tests the count first, then goes through the parameters in order,
 * usage before size, so one call reports one problem even if there are several. The layout only
 * views its slots, so the array behind them must outlive it.
 */
#include "simhost/layouts/ParameterLayout.h"

#include "simhost/layouts/HostMessages.h"

namespace simhost {
namespace {

const char* UsageName(transport::Usage usage) {
  switch (usage) {
    case transport::Usage::Input:
      return "input";
    case transport::Usage::Output:
      return "output";
    case transport::Usage::InputOutput:
      return "input/output";
  }
  return "input";
}

// The size the host sees: what was sent, or for an output what the caller provided.
std::uint32_t SizeOf(const transport::Parameter& parameter) {
  // An output parameter carries no data in the request, so its size has to come from the length
  // the caller provided.
  return parameter.usage == transport::Usage::Output
             ? parameter.outputLength
             : static_cast<std::uint32_t>(parameter.data.size());
}

}  // namespace

std::size_t ParameterLayout::CountFor(HostRelease release) const {
  std::size_t count = 0;
  for (const ParameterSlot& slot : slots_) {
    // With four slots, one of them gated, an older release counts 3 and the gate's own release
    // already counts 4.
    if (slot.from <= release) ++count;
  }
  return count;
}

std::optional<transport::HostMessage> ParameterLayout::Check(
    const std::vector<transport::Parameter>& parameters, HostRelease release,
    HostTextCodec& codec) const {
  // Must come before the loop: equal counts guarantee that slots_[i] below stays in range.
  if (parameters.size() != CountFor(release)) {
    return ParameterCountNotValid(codec, static_cast<std::int32_t>(parameters.size()));
  }
  // Gated parameters come last in every list, so the first CountFor() slots are the ones sent.
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const ParameterSlot& slot = slots_[i];
    const transport::Parameter& parameter = parameters[i];
    auto number = static_cast<std::int32_t>(i + 1);
    bool outputCarriesData = parameter.usage == transport::Usage::Output && !parameter.data.empty();
    // An output that arrives with data is reported as a usage error even though its declared usage
    // matches.
    if (parameter.usage != slot.usage || outputCarriesData) {
      return ParameterUsageNotValid(codec, number, UsageName(slot.usage));
    }
    // With a slot length of 10, an 8-byte second parameter gives "Parameter 2 has 8 bytes; 10
    // bytes expected."
    if (slot.length != 0 && SizeOf(parameter) != slot.length) {
      return ParameterLengthNotValid(codec, number, static_cast<std::int32_t>(SizeOf(parameter)),
                                     static_cast<std::int32_t>(slot.length));
    }
  }
  return std::nullopt;
}

}  // namespace simhost
