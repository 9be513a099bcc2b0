// A program call in host form, as the encoder leaves it: the request for the transport and,
// for every parameter the host writes, where its bytes go when the reply comes back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/win32/WinTypes.h"
#include "transport/HostTransport.h"

class PcRecordBase;

namespace programcall {

struct OutputTarget {
  std::size_t parameter = 0;       // index into the request's parameters
  WORD field = 0;                  // field of the parameter-list format
  PcRecordBase* bound = nullptr;   // the receiving array or record; null for a plain field
  std::uint32_t maximumBytes = 0;  // the most bytes the host may send back
};

struct EncodedCall {
  transport::CallRequest request;
  std::vector<OutputTarget> outputs;
};

}  // namespace programcall
