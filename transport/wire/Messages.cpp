/*
 * Turns messages into frame payloads and back. An encoder writes its fields through a
 * PayloadWriter; the matching decoder must read the same fields in the same order, because the
 * wire carries no field names or tags. Decoders mostly read on without checking single fields: the
 * PayloadReader remembers its first failure, and Finish decides at the end whether the value is
 * handed out or refused.
 */
#include "transport/wire/Messages.h"

#include "transport/wire/PayloadReader.h"
#include "transport/wire/PayloadWriter.h"

namespace transport::wire {
namespace {

// The least each repeated item takes on the wire: a parameter's usage, receiver length and
// data length; an output's length; a message's three lengths.
constexpr std::size_t kMinimumParameterLength = 1 + 4 + 4;
constexpr std::size_t kMinimumOutputLength = 4;
constexpr std::size_t kMinimumMessageLength = 4 + 4 + 4;

// Any byte above 1 fails the reader, so a flag has just one encoding for true. The false returned
// with a failure is never handed out, since Finish then refuses the message.
bool ReadFlag(PayloadReader& reader, const char* field) {
  std::uint8_t value = reader.U8();
  if (value > 1) reader.Fail(std::string(field) + " is " + std::to_string(value) + ", not 0 or 1");
  return value == 1;
}

// The decoded value when the reader used the whole payload without failing.
template <typename T>
Decoded<T> Finish(PayloadReader& reader, T value, const char* what) {
  // Leftover bytes are reported only for a reader that has not failed: one that stopped early
  // usually has bytes left too, and they are not the cause.
  if (!reader.failed() && !reader.atEnd()) {
    reader.Fail(std::to_string(reader.remaining()) + " bytes follow the last field");
  }
  // The value is dropped on failure, so a caller gets no half-decoded message, only a text such as
  // "a garbled call reply: ..." with the first reason.
  if (reader.failed()) return Decoded<T>{std::nullopt, std::string("a garbled ") + what + ": " + reader.failure()};
  return Decoded<T>{std::move(value), {}};
}

// The range test takes every byte from Input to InputOutput as a usage, so it relies on these
// being the lowest and highest enumerators with no gap between them.
Usage ReadUsage(PayloadReader& reader) {
  std::uint8_t value = reader.U8();
  if (value < static_cast<std::uint8_t>(Usage::Input) || value > static_cast<std::uint8_t>(Usage::InputOutput)) {
    reader.Fail("parameter usage " + std::to_string(value) + " is unknown");
    // Input is a mere placeholder here; the reader has failed, which ends the caller's loop.
    return Usage::Input;
  }
  return static_cast<Usage>(value);
}

CallReply::Status ReadStatus(PayloadReader& reader) {
  std::uint8_t value = reader.U8();
  // One upper bound is enough as long as the statuses run from 0 to Rejected without a gap; a
  // status added after Rejected would be refused until this test is widened.
  if (value > static_cast<std::uint8_t>(CallReply::Status::Rejected)) {
    reader.Fail("reply status " + std::to_string(value) + " is unknown");
    return CallReply::Status::Rejected;
  }
  return static_cast<CallReply::Status>(value);
}

}  // namespace

Bytes EncodeSignOnRequest(const SignOnRequest& request) {
  PayloadWriter writer;
  writer.Text(request.user);
  writer.Text(request.password);
  return writer.Take();
}

Bytes EncodeSignOnReply(const SignOnReply& reply) {
  PayloadWriter writer;
  writer.U8(reply.accepted ? 1 : 0);
  // The refusal is written even when the sign-on was accepted, as an empty or unused text, because
  // the decoder reads it in either case.
  writer.Text(reply.refusal);
  return writer.Take();
}

Bytes EncodeDescribeRequest(const DescribeRequest& request) {
  PayloadWriter writer;
  writer.Text(request.system);
  return writer.Take();
}

Bytes EncodeDescribeReply(const SystemDescription& description) {
  PayloadWriter writer;
  writer.U8(description.reachable ? 1 : 0);
  writer.Text(description.release);
  writer.U16(description.ccsid);
  writer.Text(description.failureText);
  return writer.Take();
}

Bytes EncodeCallRequest(const CallRequest& request) {
  PayloadWriter writer;
  writer.Text(request.system);
  writer.Text(request.program);
  // The count goes ahead of the items, as the decoder needs it to know where the parameters stop.
  writer.U32(static_cast<std::uint32_t>(request.parameters.size()));
  for (const Parameter& parameter : request.parameters) {
    writer.U8(static_cast<std::uint8_t>(parameter.usage));
    // The receiver length is written for every usage, so that a parameter has the same three
    // fields whatever its direction.
    writer.U32(parameter.outputLength);
    // For an Output parameter the data has to be empty, since DecodeCallRequest refuses one that
    // carries any.
    writer.Blob(parameter.data);
  }
  return writer.Take();
}

Bytes EncodeCallReply(const CallReply& reply) {
  PayloadWriter writer;
  writer.U8(static_cast<std::uint8_t>(reply.status));
  writer.U32(static_cast<std::uint32_t>(reply.outputs.size()));
  for (const Bytes& output : reply.outputs) writer.Blob(output);
  writer.U32(static_cast<std::uint32_t>(reply.messages.size()));
  for (const HostMessage& message : reply.messages) {
    // The id is a string, while text and substitution are byte strings; on the wire the three look
    // alike, a length and the bytes unchanged.
    writer.Text(message.id);
    writer.Blob(message.text);
    writer.Blob(message.substitution);
  }
  writer.Text(reply.failureText);
  return writer.Take();
}

Decoded<SignOnRequest> DecodeSignOnRequest(std::span<const std::uint8_t> payload) {
  PayloadReader reader(payload);
  SignOnRequest request;
  request.user = reader.Text();
  request.password = reader.Text();
  return Finish(reader, std::move(request), "sign-on request");
}

Decoded<SignOnReply> DecodeSignOnReply(std::span<const std::uint8_t> payload) {
  PayloadReader reader(payload);
  SignOnReply reply;
  // The field name passed along appears in the failure text, as in "the sign-on answer is 2, not 0
  // or 1".
  reply.accepted = ReadFlag(reader, "the sign-on answer");
  reply.refusal = reader.Text();
  return Finish(reader, std::move(reply), "sign-on reply");
}

Decoded<DescribeRequest> DecodeDescribeRequest(std::span<const std::uint8_t> payload) {
  PayloadReader reader(payload);
  DescribeRequest request;
  request.system = reader.Text();
  return Finish(reader, std::move(request), "describe request");
}

Decoded<SystemDescription> DecodeDescribeReply(std::span<const std::uint8_t> payload) {
  PayloadReader reader(payload);
  SystemDescription description;
  description.reachable = ReadFlag(reader, "the reachable flag");
  description.release = reader.Text();
  description.ccsid = reader.U16();
  description.failureText = reader.Text();
  return Finish(reader, std::move(description), "describe reply");
}

Decoded<CallRequest> DecodeCallRequest(std::span<const std::uint8_t> payload) {
  PayloadReader reader(payload);
  CallRequest request;
  request.system = reader.Text();
  request.program = reader.Text();
  // Count bounds the reserve below by the bytes present: with 20 bytes left and at least 9 per
  // parameter, a count of 3 fails the reader and comes back as 0.
  std::uint32_t count = reader.Count(kMinimumParameterLength);
  request.parameters.reserve(count);
  // The test of failed() stops the loop at the first bad parameter. That parameter may still be
  // appended, which does no harm because Finish then discards the request.
  for (std::uint32_t i = 0; i < count && !reader.failed(); ++i) {
    Parameter parameter;
    parameter.usage = ReadUsage(reader);
    parameter.outputLength = reader.U32();
    parameter.data = reader.Blob();
    if (parameter.usage == Usage::Output && !parameter.data.empty()) {
      // Parameters are numbered from 1 in the text, so index 0 is reported as output parameter 1.
      reader.Fail("output parameter " + std::to_string(i + 1) + " carries data");
    }
    request.parameters.push_back(std::move(parameter));
  }
  return Finish(reader, std::move(request), "call request");
}

Decoded<CallReply> DecodeCallReply(std::span<const std::uint8_t> payload) {
  PayloadReader reader(payload);
  CallReply reply;
  reply.status = ReadStatus(reader);
  std::uint32_t outputs = reader.Count(kMinimumOutputLength);
  reply.outputs.reserve(outputs);
  for (std::uint32_t i = 0; i < outputs && !reader.failed(); ++i) reply.outputs.push_back(reader.Blob());
  // No exit is needed when an output failed: Count then gives 0, the message loop is skipped, and
  // Finish reports the first failure.
  std::uint32_t messages = reader.Count(kMinimumMessageLength);
  reply.messages.reserve(messages);
  for (std::uint32_t i = 0; i < messages && !reader.failed(); ++i) {
    HostMessage message;
    message.id = reader.Text();
    message.text = reader.Blob();
    message.substitution = reader.Blob();
    reply.messages.push_back(std::move(message));
  }
  reply.failureText = reader.Text();
  return Finish(reader, std::move(reply), "call reply");
}

}  // namespace transport::wire
