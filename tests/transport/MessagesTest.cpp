// The six payloads: each survives a round trip, pinned by golden bytes where the layout
// matters to the other side, and the decoders refuse every truncation, trailing bytes, counts
// the payload cannot hold and values outside their enumerations.
#include <gtest/gtest.h>

#include <functional>

#include "transport/wire/Messages.h"

namespace {

using transport::Bytes;
using transport::CallReply;
using transport::CallRequest;
using transport::HostMessage;
using transport::Parameter;
using transport::SystemDescription;
using transport::Usage;
using namespace transport::wire;

// One parameter of each usage: the output one has only a receiver length and no data, the other
// two have data and a length of 0. 65536 needs a third byte, so a length cut to 16 bits would come
// back as 0.
CallRequest SampleRequest() {
  CallRequest request;
  request.system = "DEMO";
  request.program = "QSYS/QZLSOLST";
  request.parameters = {Parameter{Usage::Output, {}, 65536},
                        Parameter{Usage::Input, {0, 0, 1, 0}, 0},
                        Parameter{Usage::InputOutput, {0, 0, 0, 16, 0xAA, 0xBB}, 0}};
  return request;
}

// The empty output between two filled ones shows that an output without bytes keeps its place in
// the list.
CallReply SampleReply() {
  CallReply reply;
  reply.status = CallReply::Status::Failed;
  reply.outputs = {Bytes{1, 2, 3}, Bytes{}, Bytes{0, 0, 0, 16, 0, 0}};
  reply.messages = {HostMessage{"CPFB68A", {0xC1, 0xC2}, {0, 0, 0, 3}}};
  reply.failureText = "";
  return reply;
}

TEST(MessagesTest, EveryPayloadSurvivesARoundTrip) {
  // The umlauts take two bytes each in UTF-8, so this password is 10 bytes for 8 characters, and a
  // length counted in characters would cut it.
  auto signOn = DecodeSignOnRequest(EncodeSignOnRequest({"qsecofr", "pässwörd"}));
  ASSERT_TRUE(signOn.ok()) << signOn.error;
  EXPECT_EQ(signOn.value->user, "qsecofr");
  EXPECT_EQ(signOn.value->password, "pässwörd");

  auto refused = DecodeSignOnReply(EncodeSignOnReply({false, "sign-on refused"}));
  ASSERT_TRUE(refused.ok()) << refused.error;
  EXPECT_FALSE(refused.value->accepted);
  EXPECT_EQ(refused.value->refusal, "sign-on refused");

  auto describe = DecodeDescribeRequest(EncodeDescribeRequest({"MIDDLE"}));
  ASSERT_TRUE(describe.ok()) << describe.error;
  EXPECT_EQ(describe.value->system, "MIDDLE");

  // 273 is 256 + 17, so it would not survive being squeezed into one byte.
  auto description = DecodeDescribeReply(EncodeDescribeReply({true, "050100", 273, ""}));
  ASSERT_TRUE(description.ok()) << description.error;
  EXPECT_TRUE(description.value->reachable);
  EXPECT_EQ(description.value->release, "050100");
  EXPECT_EQ(description.value->ccsid, 273);

  CallRequest request = SampleRequest();
  auto call = DecodeCallRequest(EncodeCallRequest(request));
  ASSERT_TRUE(call.ok()) << call.error;
  EXPECT_EQ(call.value->system, request.system);
  EXPECT_EQ(call.value->program, request.program);
  // Stops the test here on a wrong count, since the loop below indexes three parameters.
  ASSERT_EQ(call.value->parameters.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(call.value->parameters[i].usage, request.parameters[i].usage);
    EXPECT_EQ(call.value->parameters[i].data, request.parameters[i].data);
    EXPECT_EQ(call.value->parameters[i].outputLength, request.parameters[i].outputLength);
  }

  CallReply reply = SampleReply();
  auto answer = DecodeCallReply(EncodeCallReply(reply));
  ASSERT_TRUE(answer.ok()) << answer.error;
  EXPECT_EQ(answer.value->status, CallReply::Status::Failed);
  EXPECT_EQ(answer.value->outputs, reply.outputs);
  ASSERT_EQ(answer.value->messages.size(), 1u);
  EXPECT_EQ(answer.value->messages[0].id, "CPFB68A");
  EXPECT_EQ(answer.value->messages[0].text, reply.messages[0].text);
  EXPECT_EQ(answer.value->messages[0].substitution, reply.messages[0].substitution);
}

TEST(MessagesTest, ACallReplyCarriesOnlyTheBytesTheHostWrote) {
  // The golden bytes are 19 in all: 1 for the status, 4 + 6 for the outputs, 4 for the message
  // count and 4 for the failure text's length. The receiver's size appears nowhere; only the
  // written length does.
  CallReply reply;
  reply.status = CallReply::Status::Completed;
  reply.outputs = {Bytes{0xF1, 0xF2}};  // a receiver of 65536 bytes, two of them written
  const Bytes golden = {
      0x00,                    // status: completed
      0, 0, 0, 1,              // one output
      0, 0, 0, 2, 0xF1, 0xF2,  // written length 2, the two bytes
      0, 0, 0, 0,              // no messages
      0, 0, 0, 0,              // no failure text
  };
  EXPECT_EQ(EncodeCallReply(reply), golden);
}

// Each text or data field is a four-byte big-endian length followed by its bytes. A parameter is
// its usage, its receiver length and then its data, so 300 shows as 0, 0, 1, 44 (256 + 44).
TEST(MessagesTest, ACallRequestHasItsLayout) {
  CallRequest request;
  request.system = "S";
  request.program = "P";
  request.parameters = {Parameter{Usage::Output, {}, 300}, Parameter{Usage::Input, {7}, 0}};
  const Bytes golden = {
      0, 0, 0, 1, 'S',      // system
      0, 0, 0, 1, 'P',      // program
      0, 0, 0, 2,           // two parameters
      2, 0, 0, 1, 44, 0, 0, 0, 0,  // output, receiver of 300 bytes, no data
      1, 0, 0, 0, 0, 0, 0, 0, 1, 7,  // input, one byte of data
  };
  EXPECT_EQ(EncodeCallRequest(request), golden);
}

// Every decoder, as one that only tells whether it accepted the payload.
const std::vector<std::pair<const char*, std::function<bool(std::span<const std::uint8_t>)>>>& Decoders() {
  static const std::vector<std::pair<const char*, std::function<bool(std::span<const std::uint8_t>)>>> all = {
      {"sign-on request", [](auto p) { return DecodeSignOnRequest(p).ok(); }},
      {"sign-on reply", [](auto p) { return DecodeSignOnReply(p).ok(); }},
      {"describe request", [](auto p) { return DecodeDescribeRequest(p).ok(); }},
      {"describe reply", [](auto p) { return DecodeDescribeReply(p).ok(); }},
      {"call request", [](auto p) { return DecodeCallRequest(p).ok(); }},
      {"call reply", [](auto p) { return DecodeCallReply(p).ok(); }},
  };
  return all;
}

// One payload for each decoder, in the order of Decoders, because the truncation test pairs the
// two by index; a new payload kind needs an entry at the same place in both.
std::vector<Bytes> SamplePayloads() {
  return {EncodeSignOnRequest({"USER", "secret"}), EncodeSignOnReply({true, ""}),
          EncodeDescribeRequest({"DEMO"}), EncodeDescribeReply({false, "", 0, "not reachable"}),
          EncodeCallRequest(SampleRequest()), EncodeCallReply(SampleReply())};
}

TEST(MessagesTest, EveryTruncationAndEveryTrailingByteIsRefused) {
  std::vector<Bytes> payloads = SamplePayloads();
  for (std::size_t k = 0; k < payloads.size(); ++k) {
    const auto& [name, decode] = Decoders()[k];
    const Bytes& whole = payloads[k];
    // A sample that is refused whole would make the refusals below prove nothing.
    ASSERT_TRUE(decode(whole)) << name;
    // Runs from the empty payload to one byte short, leaving out the full size, which is valid.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
      EXPECT_FALSE(decode(std::span(whole).first(cut))) << name << " cut to " << cut;
    }
    // Even a zero byte after a complete payload must be refused: a decoder has to use up its input
    // exactly.
    Bytes longer = whole;
    longer.push_back(0);
    EXPECT_FALSE(decode(longer)) << name << " with a trailing byte";
  }
}

TEST(MessagesTest, GarbledFieldsAreRefusedWithAReason) {
  struct Case {
    const char* name;
    Bytes payload;
    std::function<std::string(std::span<const std::uint8_t>)> error;
  };
  auto callRequestError = [](auto p) { return DecodeCallRequest(p).error; };
  auto callReplyError = [](auto p) { return DecodeCallReply(p).error; };
  // In the two usage rows twelve bytes come first: two empty texts (4 + 4) and a count of 1. The
  // next byte is the usage, so 4 falls outside the known values, and 2 (output) clashes with the
  // one data byte, 9, at the end. The count rows announce 0x7FFFFFFF parameters with no byte left
  // and 0x40000000 outputs with four, which the decoder can tell from what remains.
  const Case cases[] = {
      {"a text longer than the payload", Bytes{0xFF, 0xFF, 0xFF, 0xFF, 'x'},
       [](auto p) { return DecodeDescribeRequest(p).error; }},
      {"a sign-on answer of 2", Bytes{2, 0, 0, 0, 0}, [](auto p) { return DecodeSignOnReply(p).error; }},
      {"parameter usage 4", Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0},
       callRequestError},
      {"output parameter with data", Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0, 8, 0, 0, 0, 1, 9},
       callRequestError},
      {"a parameter count the payload cannot hold", Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF},
       callRequestError},
      {"reply status 4", Bytes{4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, callReplyError},
      {"an output count the payload cannot hold", Bytes{0, 0x40, 0, 0, 0, 0, 0, 0, 0}, callReplyError},
  };
  for (const Case& c : cases) {
    std::string error = c.error(c.payload);
    // Looks only for the word garbled, so the rest of the reason may be reworded.
    EXPECT_NE(error.find("garbled"), std::string::npos) << c.name << ": " << error;
  }
}

}  // namespace
