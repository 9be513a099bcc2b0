// The one encoder: walks a parameter record and the records bound into it along their
// formats and produces the request in host form for one host system. Per parameter (each
// field of the parameter-list format):
//   - left out when its release gate is above the host release;
//   - binary: 4 bytes big-endian; text: host CCSID, blank-padded; bytes: raw, zero-padded;
//     pointer: the pointed bytes, as many as the linked field says; nested record: its present
//     fields in order; record array: its elements (as many as the linked count) in order;
//     fields never set are sent as blanks, zero or zero bytes;
//   - an Output parameter is sent as a receiver of its length: a record array as long as its
//     linked field says, or else as the binary parameter right after it (the host's
//     "receiver, length of receiver" pair), or else its buffer size; a nested record as its
//     fixed size; InputOutput parameters are sent as data and come back at the same length.
#pragma once

#include <cstdint>
#include <string>

#include "client/programcall/EncodedCall.h"
#include "client/programcall/FieldValue.h"
#include "client/programcall/FormatLayout.h"
#include "client/programcall/HostCodepage.h"
#include "client/programcall/HostSystem.h"
#include "client/programcall/PcParameterRecord.h"
#include "client/programcall/Status.h"

namespace programcall {

class CallEncoder {
 public:
  // REQUIRES: codepage is the code page of host's CCSID, one requests can be encoded in
  // (HostCodepage::EncodesRequests), so a blank pads a text field byte by byte.
  CallEncoder(const HostSystem& host, HostCodepage& codepage) : host_(host), codepage_(codepage) {}

  // Fills call->request.parameters and call->outputs from the record; on failure says which
  // parameter or field could not be sent and why.
  Status Encode(PcParameterRecord& parameters, EncodedCall* call);

 private:
  Status EncodeOutput(const FormatLayout& layout, const RecordValues* values, WORD index,
                      transport::Parameter* parameter, OutputTarget* target);
  std::uint32_t ReceiverLength(const FormatLayout& layout, const RecordValues* values,
                               WORD index, PcRecordBase& receiver, Status* status);
  Status EncodeRecord(const FormatLayout& layout, const RecordValues* values,
                      transport::Bytes& out, int depth);
  Status EncodeField(const FormatLayout& layout, const RecordValues* values, WORD index,
                     transport::Bytes& out, int depth);
  Status EncodeText(const FieldLayout& field, const FieldValue& value, bool padded,
                    transport::Bytes& out);
  Status EncodeArray(const FormatLayout& layout, const RecordValues* values, WORD index,
                     transport::Bytes& out, int depth);

  const HostSystem& host_;
  HostCodepage& codepage_;
};

}  // namespace programcall
