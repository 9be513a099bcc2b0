/*
 * Reads the parameters of a print share into a PrintShareRequest and copies them onto a stored
 * record. ReadPrintShareRequest checks the layout first, then ReadValues fills the request field
 * by field and ReadPublished finishes it. The first value refused ends the reading with its host
 * message and leaves the request partly filled, so ApplyTo is meant for a request whose reading
 * returned nothing.
 */
#include "simhost/programs/PrintShareRequest.h"

#include <array>
#include <string>

#include "simhost/HostRules.h"
#include "simhost/layouts/HostFieldSizes.h"
#include "simhost/layouts/HostMessages.h"
#include "simhost/layouts/HostTextCodec.h"
#include "simhost/layouts/ParameterLayout.h"
#include "simhost/programs/ParameterValues.h"
#include "simhost/programs/ShareMessages.h"

namespace simhost {
namespace {

using transport::Usage;
using Refusal = std::optional<transport::HostMessage>;

// Indexes into kParameters. The error code sits in the middle, with the printer file and the
// published flag after it.
enum Parameter : std::size_t {
  kShareName = 0,
  kOutputQueue = 1,
  kDescription = 2,
  kPrintType = 3,
  kPrinterText = 4,
  kErrorCode = 5,
  kPrinterFile = 6,
  kPublished = 7,
};

// A qualified name is two fields of equal length, the object's name and then its library.
constexpr std::size_t kQualifiedNameLength = 2 * kObjectNameLength;

constexpr std::array<ParameterSlot, 8> kParameters = {{
    {Usage::Input, kShareNameLength},
    {Usage::Input, kQualifiedNameLength},
    {Usage::Input, kDescriptionLength},
    {Usage::Input, 4},
    {Usage::Input, kDescriptionLength},
    {Usage::InputOutput, 4},
    {Usage::Input, kQualifiedNameLength},
    {Usage::Input, 1, kRelease050100},
}};

Refusal ReadPublished(ProgramCall& call, const ParameterValues& values,
                      PrintShareRequest& request) {
  // Kept apart from the value so that ApplyTo can tell a flag left out from one sent as "0".
  request.publishedSent = values.Has(kPublished);
  if (!request.publishedSent) return std::nullopt;
  std::string published = values.Text(kPublished);
  // Only the two digits pass; a blank flag decodes to an empty text and is refused as parameter 8.
  if (published != "0" && published != "1") {
    return ValueNotValid(call.codec, static_cast<std::int32_t>(kPublished) + 1, published);
  }
  request.share.published = published == "1";
  return std::nullopt;
}

Refusal ReadValues(ProgramCall& call, const ParameterValues& values, PrintShareRequest& request) {
  ShareRecord& share = request.share;
  share.type = DeviceType::Print;
  share.name = values.Text(kShareName);
  call.log.Add("share", share.name);
  // Checked before the rest is read, so the print type message further down can quote a name that
  // has passed.
  if (!IsValidShareName(share.name)) return ShareNameNotValid(call.codec, share.name);
  // The qualified names as sent, blanks and all, so the log shows what a caller padded.
  call.log.Add("outputQueue", call.codec.Decode(values.Bytes(kOutputQueue)))
      .Add("printerFile", call.codec.Decode(values.Bytes(kPrinterFile)));
  // With names of 10 bytes, "INVOICES" padded with 2 blanks fills bytes 0 to 9 and its library
  // starts at byte 10. Each half loses its own trailing blanks.
  share.outputQueue = values.Text(kOutputQueue, 0, kObjectNameLength);
  share.outputQueueLibrary = values.Text(kOutputQueue, kObjectNameLength, kObjectNameLength);
  share.description = values.Text(kDescription);
  share.printType = values.Binary(kPrintType);
  if (!IsValidPrintType(share.printType)) {
    return PrintTypeNotValid(call.codec, share.name, share.printType);
  }
  share.printerText = values.Text(kPrinterText);
  share.printerFile = values.Text(kPrinterFile, 0, kObjectNameLength);
  share.printerFileLibrary = values.Text(kPrinterFile, kObjectNameLength, kObjectNameLength);
  return ReadPublished(call, values, request);
}

}  // namespace

// Overwrites what the request carries and leaves the stored record's name and type alone.
void PrintShareRequest::ApplyTo(ShareRecord& stored) const {
  stored.outputQueue = share.outputQueue;
  stored.outputQueueLibrary = share.outputQueueLibrary;
  stored.description = share.description;
  stored.printType = share.printType;
  stored.printerText = share.printerText;
  stored.printerFile = share.printerFile;
  stored.printerFileLibrary = share.printerFileLibrary;
  // A caller that did not send the flag must not reset it, so the stored value stays.
  if (publishedSent) stored.published = share.published;
}

std::optional<transport::HostMessage> ReadPrintShareRequest(ProgramCall& call,
                                                            PrintShareRequest* request) {
  ParameterLayout layout(kParameters);
  // Comes first because ParameterValues reads a missing or wrongly sized binary as 0 and missing
  // text as empty, which would hide a malformed call.
  if (auto refusal = layout.Check(call.request.parameters, call.system.release, call.codec)) {
    return refusal;
  }
  ParameterValues values(call);
  return ReadValues(call, values, *request);
}

}  // namespace simhost
