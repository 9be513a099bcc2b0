/*
 * Turns the output bytes of a reply into record values in two passes. The first checks and decodes
 * each output into a Received without changing a record; the second hands the results over and has
 * no way to fail. The EncodedCall must come from the same parameter record, since its targets
 * index the reply and the record's fields directly. Receiver bytes move into their pools during
 * the first pass, so a failed Apply may leave the reply partly emptied.
 */
#include "client/programcall/CallDecoder.h"

#include <functional>
#include <memory>
#include <vector>

#include "client/programcall/BigEndian.h"
#include "client/programcall/HostCodepage.h"
#include "client/programcall/PcRecordArray.h"
#include "client/programcall/ReceiverDecoder.h"
#include "client/programcall/RecordAccess.h"
#include "platform/extras/TextEdges.h"

namespace programcall {
namespace {

// An output decoded and waiting to be handed over.
struct Received {
  PcRecordBase* record = nullptr;  // receives the pool, or null for a plain field
  std::shared_ptr<DecodedPool> pool;
  RecordRun run;
  WORD field = 0;
  FieldValue value;  // the new value of a plain field
};

// The length must match exactly: 4 bytes for a binary field, the declared length for the rest.
// Kinds other than binary and text keep their raw bytes.
Status DecodePlain(const FieldLayout& field, const transport::Bytes& bytes,
                   std::uint32_t ccsid, FieldValue* value) {
  const std::size_t expected = field.kind == PC_KIND_BINARY ? 4u : field.length;
  if (bytes.size() != expected) {
    return Status::Error(std::to_string(bytes.size()) + " bytes came back for a field of " +
                         std::to_string(expected));
  }
  if (field.kind == PC_KIND_BINARY) {
    *value = ReadBigEndian32(bytes.data());
  } else if (field.kind == PC_KIND_TEXT) {
    // Without a code page for the CCSID the field becomes empty text, not an error.
    HostCodepage* codepage = HostCodepage::ForCcsid(ccsid);
    win32::WideString text;
    if (codepage != nullptr) codepage->Decode(bytes, text);
    while (!text.empty() && text.back() == _T(' ')) text.pop_back();
    *value = std::move(text);
  } else {
    *value = bytes;
  }
  return Status();
}

}  // namespace

Status CallDecoder::Apply(const EncodedCall& call, transport::CallReply& reply,
                          PcParameterRecord& parameters) {
  // The reply has a slot for every parameter, inputs included, so this check also keeps
  // target.parameter within range.
  if (reply.outputs.size() != call.request.parameters.size()) {
    return Status::Error("the reply holds " + std::to_string(reply.outputs.size()) +
                         " outputs for " + std::to_string(call.request.parameters.size()) +
                         " parameters");
  }
  std::vector<Received> received;
  received.reserve(call.outputs.size());
  for (const OutputTarget& target : call.outputs) {
    transport::Bytes& bytes = reply.outputs[target.parameter];
    // Messages name the format's field, not the reply slot. The two differ once a field was left
    // out for the host's release: with field 1 left out, field 2 sits in slot 1.
    const std::string where = "parameter " + std::to_string(target.field) + ": ";
    // Fewer bytes may be in order for a receiver: 200 of 4096 go on to the decoder, 4097 do not.
    if (bytes.size() > target.maximumBytes) {
      return Status::Error(where + std::to_string(bytes.size()) +
                           " bytes came back, more than the " +
                           std::to_string(target.maximumBytes) + " sent");
    }
    Received output;
    output.field = target.field;
    Status status;
    if (target.bound != nullptr) {
      output.record = target.bound;
      output.pool = std::make_shared<DecodedPool>();
      output.pool->ccsid = host_.ccsid;
      ReceiverDecoder decoder(host_.release, *output.pool);
      if (dynamic_cast<PcRecordArray*>(target.bound) != nullptr) {
        // The host fills the receiver by bytes: short entries may outnumber the elements the
        // array was sized for. They stay readable up to the most an element index can reach.
        status = decoder.DecodeEntries(target.bound->layout(), bytes, PcRecordArray::kMaximumElements,
                                       &output.run);
      } else {
        status = decoder.DecodeRecord(target.bound->layout(), bytes, &output.run);
      }
      // The vector's buffer moves with it, so the decoded offsets stay valid.
      if (status.ok()) output.pool->bytes = std::move(bytes);
    } else {
      status = DecodePlain(parameters.layout().field(target.field), bytes, host_.ccsid,
                           &output.value);
    }
    if (!status.ok()) return status.Within(where);
    received.push_back(std::move(output));
  }
  // Nothing may be handed over before the loop above is done, or a bad later output would leave
  // the earlier records changed.
  for (Received& output : received) {
    if (output.record != nullptr) {
      RecordAccess::Receive(*output.record, std::move(output.pool), output.run);
    } else {
      // Element 0 is the one the encoder read the parameters from.
      RecordAccess::MutableValues(parameters, 0)[output.field] = std::move(output.value);
    }
  }
  return Status();
}

}  // namespace programcall
