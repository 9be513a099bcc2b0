// A reply measured against its request: outputs shorter than their receivers fit, longer ones
// and outputs for input parameters do not, nor a reply with the wrong number of outputs.
#include <gtest/gtest.h>

#include "transport/wire/ReplyBounds.h"

namespace {

using transport::Bytes;
using transport::CallReply;
using transport::CallRequest;
using transport::Parameter;
using transport::Usage;
using transport::wire::ReplyMisfit;

TEST(ReplyBoundsTest, OutputsFitWithinTheirReceivers) {
  CallRequest request;
  request.parameters = {Parameter{Usage::Output, {}, 8}, Parameter{Usage::Input, {1, 2}, 0},
                        Parameter{Usage::InputOutput, {1, 2, 3}, 0}};
  struct Case {
    const char* name;
    std::vector<Bytes> outputs;
    bool fits;
  };
  const Case cases[] = {
      {"no outputs at all", {}, true},
      {"written short of the receiver", {Bytes(3), Bytes{}, Bytes(3)}, true},
      {"written to the receiver's end", {Bytes(8), Bytes{}, Bytes(3)}, true},
      {"one byte past the receiver", {Bytes(9), Bytes{}, Bytes(3)}, false},
      {"an input parameter brings bytes back", {Bytes(8), Bytes(1), Bytes(3)}, false},
      {"an input/output parameter grows", {Bytes(8), Bytes{}, Bytes(4)}, false},
      {"one output too few", {Bytes(8), Bytes{}}, false},
  };
  for (const Case& c : cases) {
    CallReply reply;
    reply.outputs = c.outputs;
    auto misfit = ReplyMisfit(reply, request);
    EXPECT_EQ(!misfit.has_value(), c.fits) << c.name << ": " << misfit.value_or("fits");
  }
}

}  // namespace
