// Applies a completed call's reply to the records of the call: checks the reply's shape, then
// decodes every output (receiver arrays, output records, plain output and input-output
// fields) and, only when all of them are well formed, hands the records what they received.
// A malformed reply therefore leaves every record as it was before the call.
#pragma once

#include <string>

#include "client/programcall/EncodedCall.h"
#include "client/programcall/HostSystem.h"
#include "client/programcall/PcParameterRecord.h"
#include "client/programcall/Status.h"
#include "transport/HostTransport.h"

namespace programcall {

class CallDecoder {
 public:
  explicit CallDecoder(const HostSystem& host) : host_(host) {}

  // Takes the reply's output bytes (they move into the records). Fails, naming the parameter
  // and what was wrong, on a malformed reply.
  Status Apply(const EncodedCall& call, transport::CallReply& reply, PcParameterRecord& parameters);

 private:
  const HostSystem& host_;
};

}  // namespace programcall
