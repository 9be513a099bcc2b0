// A call reply measured against the request it answers: the host sends back each receiver only
// as far as it wrote it, so an output may be shorter than its receiver but never longer, and
// an input parameter brings nothing back.
#pragma once

#include <optional>
#include <string>

#include "transport/HostTransport.h"

namespace transport::wire {

// Nothing when the reply fits the request; else what does not fit, readable. A reply without
// outputs (an unreachable system, a rejected call) always fits.
std::optional<std::string> ReplyMisfit(const CallReply& reply, const CallRequest& request);

}  // namespace transport::wire
