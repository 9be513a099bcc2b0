/*
 * Translates between the bytes of a fuzzing input and a host's answers: the Read functions decode
 * an answer from whatever bytes come, and the Write functions encode one in the same layout.
 * Outputs carry no count or index, so both directions walk the parameters of the request in order
 * and must be given the same request. Both also share the selector tables and the constants below,
 * so a change to the order or width of a field in one direction has to be made in the other.
 */
#include "fuzz/support/HostScript.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace fuzzing {
namespace {

using Status = transport::CallReply::Status;

constexpr std::uint8_t kUnreachableSystem = 0;
// A selector past every row: the value itself follows.
constexpr std::uint8_t kRawValue = 0xFF;
constexpr std::size_t kReleaseLength = 6;
constexpr std::size_t kMessageIdLength = 7;
constexpr std::uint8_t kMessageCountModulus = 4;

enum ReplyKind : std::uint8_t {
  kCompleted = 0,
  kCompletedShort = 1,
  kFailed = 2,
  kUnreachable = 3,
  kRejected = 4,
  kReplyKinds = 5,
};

bool IsOutput(const transport::Parameter& parameter) {
  return parameter.usage != transport::Usage::Input;
}

transport::Bytes ToBytes(ByteSpan bytes) { return transport::Bytes(bytes.begin(), bytes.end()); }

// The result has one slot for each parameter, not for each output, so an index means the same in
// both lists. Input parameters consume no bytes and keep an empty slot.
std::vector<transport::Bytes> ReadOutputs(FuzzInput& input, const transport::CallRequest& request) {
  std::vector<transport::Bytes> outputs(request.parameters.size());
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (IsOutput(request.parameters[i])) outputs[i] = ToBytes(input.Chunk());
  }
  return outputs;
}

std::vector<transport::HostMessage> ReadMessages(FuzzInput& input) {
  std::vector<transport::HostMessage> messages(input.Byte() % kMessageCountModulus);
  for (transport::HostMessage& message : messages) {
    ByteSpan id = input.Bytes(kMessageIdLength);
    message.id.assign(id.begin(), id.end());
    message.text = ToBytes(input.Chunk());
    message.substitution = ToBytes(input.Chunk());
  }
  return messages;
}

// Gives first plus the row's index, or kRawValue when no row matches. With first 1, release
// "050100" is row 2 and gives 3; with first 0, CCSID 500 is also row 2 and gives 2. The tables
// must stay short enough that no row's selector reaches 255.
template <typename Row, std::size_t N>
std::uint8_t SelectorOf(const std::array<Row, N>& rows, const Row& value, std::uint8_t first) {
  auto row = std::find(rows.begin(), rows.end(), value);
  return row == rows.end() ? kRawValue : static_cast<std::uint8_t>(first + (row - rows.begin()));
}

}  // namespace

transport::SystemDescription ReadDescription(FuzzInput& input) {
  transport::SystemDescription description;
  std::uint8_t release = input.Byte();
  // An exhausted input reads as 0 and so ends here, as an unreachable system with an empty failure
  // text.
  if (release == kUnreachableSystem) {
    description.failureText = input.ChunkText();
    return description;
  }
  description.reachable = true;
  // Selectors 1 to 7 pick rows 0 to 6, since 0 is taken by the unreachable system; 8 to 255 all
  // lead to raw text.
  if (release <= kScriptReleases.size()) {
    description.release = kScriptReleases[release - 1];
  } else {
    ByteSpan text = input.Bytes(kReleaseLength);
    description.release.assign(text.begin(), text.end());
  }
  std::uint8_t ccsid = input.Byte();
  description.ccsid = ccsid < kScriptCcsids.size() ? kScriptCcsids[ccsid] : input.BigEndian16();
  return description;
}

transport::CallReply ReadReply(FuzzInput& input, const transport::CallRequest& request) {
  transport::CallReply reply;
  switch (input.Byte() % kReplyKinds) {
    case kCompleted:
      reply.outputs = ReadOutputs(input, request);
      break;
    case kCompletedShort:
      reply.outputs = ReadOutputs(input, request);
      // The last slot goes even if it belongs to an input parameter, and its chunk has been
      // consumed by then. A request without parameters has nothing to drop.
      if (!reply.outputs.empty()) reply.outputs.pop_back();
      break;
    case kFailed:
      reply.status = Status::Failed;
      reply.outputs = ReadOutputs(input, request);
      reply.messages = ReadMessages(input);
      break;
    case kUnreachable:
      reply.status = Status::Unreachable;
      reply.failureText = input.ChunkText();
      break;
    // After the modulo only kRejected is left for this branch.
    default:
      reply.status = Status::Rejected;
      reply.failureText = input.ChunkText();
      break;
  }
  return reply;
}

void WriteDescription(FuzzInputWriter& output, const transport::SystemDescription& description) {
  if (!description.reachable) {
    output.Byte(kUnreachableSystem);
    output.ChunkText(description.failureText);
    return;
  }
  std::uint8_t release = SelectorOf(kScriptReleases, std::string_view(description.release), 1);
  output.Byte(release);
  if (release == kRawValue) {
    std::string text = description.release;
    // The reader takes exactly six bytes, so a shorter text is padded with blanks and a longer one
    // cut; otherwise the CCSID byte after it would be read from the wrong place.
    text.resize(kReleaseLength, ' ');
    output.Bytes(ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  }
  std::uint8_t ccsid = SelectorOf(kScriptCcsids, description.ccsid, 0);
  output.Byte(ccsid);
  if (ccsid == kRawValue) output.BigEndian16(description.ccsid);
}

void WriteReply(FuzzInputWriter& output, const transport::CallRequest& request,
                const transport::CallReply& reply) {
  auto writeOutputs = [&] {
    for (std::size_t i = 0; i < request.parameters.size(); ++i) {
      if (!IsOutput(request.parameters[i])) continue;
      // A missing output still gets an empty chunk, because the reader expects one for each output
      // parameter, even in the short form.
      output.Chunk(i < reply.outputs.size() ? ByteSpan(reply.outputs[i]) : ByteSpan());
    }
  };
  switch (reply.status) {
    case Status::Completed:
      output.Byte(reply.outputs.size() == request.parameters.size() ? kCompleted : kCompletedShort);
      writeOutputs();
      return;
    case Status::Failed:
      // The reader takes the count modulo 4, so four messages would read back as none and their
      // bytes would be taken for the next answer.
      if (reply.messages.size() >= kMessageCountModulus) {
        throw std::length_error("a reply of " + std::to_string(reply.messages.size()) +
                                " messages is more than a fuzzing input can say");
      }
      output.Byte(kFailed);
      writeOutputs();
      output.Byte(static_cast<std::uint8_t>(reply.messages.size()));
      for (const transport::HostMessage& message : reply.messages) {
        std::string id = message.id;
        id.resize(kMessageIdLength, ' ');
        output.Bytes(ByteSpan(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()));
        output.Chunk(message.text);
        output.Chunk(message.substitution);
      }
      return;
    case Status::Unreachable:
      output.Byte(kUnreachable);
      output.ChunkText(reply.failureText);
      return;
    case Status::Rejected:
      output.Byte(kRejected);
      output.ChunkText(reply.failureText);
      return;
  }
}

}  // namespace fuzzing
