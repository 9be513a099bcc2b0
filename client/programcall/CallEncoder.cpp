/*
 * Walks the fields of a parameter record, and recursively the records bound into it, appending
 * their host bytes and noting which parameters come back. Encode sends a pure output to
 * EncodeOutput, which only settles the receiver's length, and everything else to EncodeField,
 * which writes data and calls EncodeText, EncodeArray or EncodeRecord by kind. A null values
 * pointer stands for a record whose fields are all unset. Each level adds its field or element to
 * an error on the way up, and a failed Encode leaves the earlier parameters in the call.
 */
#include "client/programcall/CallEncoder.h"

#include <cstring>

#include "client/programcall/BigEndian.h"
#include "client/programcall/PcRecordArray.h"
#include "client/programcall/RecordAccess.h"
#include "platform/extras/TextEdges.h"

namespace programcall {
namespace {

// Bound records may refer to each other; a chain this deep is a loop.
constexpr int kMaximumDepth = 8;

// ValueOf returns it by reference, so it has to outlive every call.
const FieldValue kUnset;

const FieldValue& ValueOf(const RecordValues* values, WORD index) {
  return values != nullptr ? (*values)[index] : kUnset;
}

// A value of another type counts as 0, so a binary field never set goes out as four zero bytes.
std::int32_t BinaryOf(const FieldValue& value) {
  const auto* binary = std::get_if<std::int32_t>(&value);
  return binary != nullptr ? *binary : 0;
}

PcRecordBase* BoundOf(const FieldValue& value) {
  const auto* bound = std::get_if<PcRecordBase*>(&value);
  return bound != nullptr ? *bound : nullptr;
}

// Answers 0 both for a field without a link and for a linked zero. Callers that must tell them
// apart, such as EncodeArray and ReceiverLength, test field.link themselves.
std::int32_t LinkedValue(const FieldLayout& field, const RecordValues* values) {
  return field.link >= 0 ? BinaryOf(ValueOf(values, static_cast<WORD>(field.link))) : 0;
}

Status FieldError(WORD index, const std::string& what) {
  return Status::Error("field " + std::to_string(index) + " " + what);
}

// Nested calls build a path: text too long in field 4 of the record in field 1 reads "parameter 1:
// field 1, field 4, holds 8 bytes, but ...".
Status Within(const std::string& where, const Status& status) {
  return status.ok() ? status : Status::Error(where + ", " + status.reason());
}

std::uint32_t PlainFieldLength(const FieldLayout& field) {
  return field.kind == PC_KIND_BINARY ? 4u : field.length;
}

}  // namespace

Status CallEncoder::Encode(PcParameterRecord& parameters, EncodedCall* call) {
  const FormatLayout& layout = parameters.layout();
  const RecordValues* values = RecordAccess::Values(parameters, 0);
  for (WORD index = 0; index < layout.fieldCount(); ++index) {
    const FieldLayout& field = layout.field(index);
    // A field the host's release does not know takes no parameter position, so the ones after it
    // move up.
    if (!field.PresentAt(host_.release)) continue;
    transport::Parameter parameter;
    OutputTarget target;
    // The size before the push_back below is the position this parameter will get. With field 1
    // left out, field 2 becomes parameter 1.
    target.parameter = call->request.parameters.size();
    target.field = index;
    Status status;
    if (field.direction == PC_DIR_OUTPUT) {
      status = EncodeOutput(layout, values, index, &parameter, &target);
    } else {
      status = EncodeField(layout, values, index, parameter.data, 0);
      if (field.direction == PC_DIR_INPUT_OUTPUT) {
        parameter.usage = transport::Usage::InputOutput;
        // Null for a plain field, which is how the decoder knows to store the value in the
        // parameter record itself.
        target.bound = BoundOf(ValueOf(values, index));
        target.maximumBytes = static_cast<std::uint32_t>(parameter.data.size());
      }
    }
    if (!status.ok()) {
      return Status::Error("parameter " + std::to_string(index) + ": " + status.reason());
    }
    if (parameter.usage != transport::Usage::Input) call->outputs.push_back(target);
    call->request.parameters.push_back(std::move(parameter));
  }
  return Status();
}

Status CallEncoder::EncodeOutput(const FormatLayout& layout, const RecordValues* values,
                                 WORD index, transport::Parameter* parameter,
                                 OutputTarget* target) {
  const FieldLayout& field = layout.field(index);
  parameter->usage = transport::Usage::Output;
  // A plain output needs only its length: the decoder writes the value back into the field. A
  // record or array must be bound, because that is where the reply goes.
  if (field.kind != PC_KIND_RECORD && field.kind != PC_KIND_RECORD_ARRAY) {
    parameter->outputLength = PlainFieldLength(field);
    target->maximumBytes = parameter->outputLength;
    return Status();
  }
  PcRecordBase* bound = BoundOf(ValueOf(values, index));
  if (bound == nullptr) {
    return Status::Error(field.kind == PC_KIND_RECORD_ARRAY ? "no receiver array is bound"
                                                            : "no output record is bound");
  }
  Status status;
  parameter->outputLength = field.kind == PC_KIND_RECORD_ARRAY
                                ? ReceiverLength(layout, values, index, *bound, &status)
                                : bound->layout().FixedSize(host_.release);
  target->bound = bound;
  target->maximumBytes = parameter->outputLength;
  return status;
}

// Looks for the length in three places: the linked field, then a binary field right after the
// receiver that the host's release has, then the array's own buffer size. A receiver in field 0
// followed by a binary 4096 gets 4096 bytes. If that binary was never set the length is 0, as the
// buffer size counts only when there is no such field.
std::uint32_t CallEncoder::ReceiverLength(const FormatLayout& layout, const RecordValues* values,
                                          WORD index, PcRecordBase& receiver, Status* status) {
  // The cast is unchecked: a record-array field must have a PcRecordArray bound to it.
  auto& array = static_cast<PcRecordArray&>(receiver);
  array.noteHostRelease(host_.release);
  const FieldLayout& field = layout.field(index);
  std::int32_t length = 0;
  if (field.link >= 0) {
    length = LinkedValue(field, values);
  } else if (index + 1 < layout.fieldCount() && layout.field(index + 1).kind == PC_KIND_BINARY &&
             layout.field(index + 1).PresentAt(host_.release)) {
    length = BinaryOf(ValueOf(values, static_cast<WORD>(index + 1)));
  } else {
    return array.bufferSize();
  }
  // Has to come before the cast, which would turn -1 into 4294967295.
  if (length < 0) {
    *status = Status::Error("the receiver length " + std::to_string(length) + " is negative");
    return 0;
  }
  return static_cast<std::uint32_t>(length);
}

Status CallEncoder::EncodeRecord(const FormatLayout& layout, const RecordValues* values,
                                 transport::Bytes& out, int depth) {
  // A parameter's own record is depth 1, so eight levels pass and the ninth fails. Without the
  // limit a record bound into itself would recurse until the stack ran out.
  if (depth > kMaximumDepth) return Status::Error("records are bound inside each other in a loop");
  for (WORD index = 0; index < layout.fieldCount(); ++index) {
    if (!layout.field(index).PresentAt(host_.release)) continue;
    Status status = EncodeField(layout, values, index, out, depth);
    if (!status.ok()) return status;
  }
  return Status();
}

Status CallEncoder::EncodeField(const FormatLayout& layout, const RecordValues* values,
                                WORD index, transport::Bytes& out, int depth) {
  const FieldLayout& field = layout.field(index);
  const FieldValue& value = ValueOf(values, index);
  switch (field.kind) {
    case PC_KIND_BINARY:
      AppendBigEndian32(out, BinaryOf(value));
      return Status();
    case PC_KIND_TEXT:
    case PC_KIND_VARYING_TEXT:
      // Varying text is sent at its encoded length, without blanks and without a length check.
      return Within("field " + std::to_string(index),
                    EncodeText(field, value, field.kind == PC_KIND_TEXT, out));
    case PC_KIND_BYTES: {
      const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&value);
      const std::size_t used = bytes != nullptr ? bytes->size() : 0;
      if (bytes != nullptr) out.insert(out.end(), bytes->begin(), bytes->end());
      out.insert(out.end(), field.length - used, 0);
      return Status();
    }
    // Sent as zeros whatever the record holds, so that the fields after them keep their offsets.
    case PC_KIND_TIMESTAMP:
    case PC_KIND_STATUS:
      out.insert(out.end(), field.length, 0);
      return Status();
    // Takes no room in the data, so nothing is written.
    case PC_KIND_DISPLACEMENT:
      return Status();
    case PC_KIND_POINTER: {
      const std::int32_t length = LinkedValue(field, values);
      if (length < 0) return FieldError(index, "has the negative length " + std::to_string(length));
      const auto* pointed = std::get_if<PointedData>(&value);
      // Tested before the address, so a null pointer with length 0 is valid and sends nothing.
      // Otherwise the address must have length readable bytes; they go out as they are, without
      // conversion to the host's CCSID.
      if (length == 0) return Status();
      if (pointed == nullptr || pointed->address == nullptr) {
        return FieldError(index, "points to no data, yet its length is " + std::to_string(length));
      }
      const auto* bytes = static_cast<const std::uint8_t*>(pointed->address);
      out.insert(out.end(), bytes, bytes + length);
      return Status();
    }
    case PC_KIND_RECORD: {
      PcRecordBase* bound = BoundOf(value);
      if (bound != nullptr) {
        return Within("field " + std::to_string(index),
                      EncodeRecord(bound->layout(), RecordAccess::Values(*bound, 0), out,
                                   depth + 1));
      }
      // With nothing bound, the nested format is encoded from unset values, so the record still
      // takes up its place. Without a nested format there is no size to fill and no bytes are
      // sent.
      if (!field.sub) return Status();
      return Within("field " + std::to_string(index),
                    EncodeRecord(*field.sub, nullptr, out, depth + 1));
    }
    case PC_KIND_RECORD_ARRAY:
      return EncodeArray(layout, values, index, out, depth);
  }
  // Reached only by a kind that no case above names; a new kind needs its own case.
  return FieldError(index, "is of an unknown kind");
}

Status CallEncoder::EncodeText(const FieldLayout& field, const FieldValue& value, bool padded,
                               transport::Bytes& out) {
  const auto* text = std::get_if<win32::WideString>(&value);
  // out already holds the fields before this one, so the text's length is counted from here.
  const std::size_t start = out.size();
  if (text != nullptr && !codepage_.Encode(*text, out)) {
    return Status::Error("holds a character that CCSID " + std::to_string(codepage_.ccsid()) +
                         " cannot represent");
  }
  if (!padded) return Status();
  const std::size_t used = out.size() - start;
  // Compares encoded bytes, not characters, since a character may take more than one byte in the
  // host's code page.
  if (used > field.length) {
    // Takes the oversized text out again, so out ends where it did before this field.
    out.resize(start);
    return Status::Error("holds " + std::to_string(field.length) + " bytes, but the text needs " +
                         std::to_string(used) + " in CCSID " + std::to_string(codepage_.ccsid()));
  }
  // Five single-byte characters in a field of 8 get three blanks. Using only the first byte of
  // blank() relies on the one-byte blank the constructor requires.
  out.insert(out.end(), field.length - used, codepage_.blank().front());
  return Status();
}

Status CallEncoder::EncodeArray(const FormatLayout& layout, const RecordValues* values,
                                WORD index, transport::Bytes& out, int depth) {
  const FieldLayout& field = layout.field(index);
  PcRecordBase* bound = BoundOf(ValueOf(values, index));
  const std::uint32_t elements = bound != nullptr ? bound->elementCount() : 0;
  // A linked count may send fewer elements than the array has: 2 of 5 sends the first two. Without
  // a link all are sent.
  const std::int32_t count =
      field.link >= 0 ? LinkedValue(field, values) : static_cast<std::int32_t>(elements);
  // An unbound array has 0 elements, so only a count of 0 passes for it. That is why bound can be
  // used in the loop without a null test.
  if (count < 0 || static_cast<std::uint32_t>(count) > elements) {
    return FieldError(index, "counts " + std::to_string(count) + " elements, but the array has " +
                                 std::to_string(elements));
  }
  for (std::int32_t element = 0; element < count; ++element) {
    Status status = EncodeRecord(bound->layout(),
                                 RecordAccess::Values(*bound, static_cast<std::uint32_t>(element)),
                                 out, depth + 1);
    if (!status.ok()) {
      return Status::Error("field " + std::to_string(index) + " element " +
                           std::to_string(element) + ", " + status.reason());
    }
  }
  return Status();
}

}  // namespace programcall
