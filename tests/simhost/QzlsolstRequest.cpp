/*
 * Builds a list call as raw parameters and turns the answer's bytes back into plain structures at
 * fixed offsets. Build fills the parameters in the order the program expects and then cuts the
 * list to the wanted count. The two parsers work on separate outputs: ParseListInformation on the
 * third parameter, ParseShareEntries on the first. Malformed lengths end in an exception, so a
 * test cannot go on with half-read data.
 */
#include "tests/simhost/QzlsolstRequest.h"

#include <stdexcept>

namespace hostbytes {
namespace {

transport::Parameter Input(Bytes data) {
  transport::Parameter parameter;
  parameter.usage = transport::Usage::Input;
  parameter.data = std::move(data);
  return parameter;
}

transport::Parameter Output(std::uint32_t length) {
  transport::Parameter parameter;
  parameter.usage = transport::Usage::Output;
  parameter.outputLength = length;
  return parameter;
}

// Slices only view the receiver; copying lets the parsed entries outlive it.
Bytes Copy(std::span<const std::uint8_t> bytes) { return Bytes(bytes.begin(), bytes.end()); }

}  // namespace

transport::CallRequest ListCall::Build() const {
  transport::CallRequest request;
  request.system = system_;
  request.program = "QSYS/QZLSOLST";
  auto& p = request.parameters;
  // Without ProvidedLength, a negative receiver length turns into a huge unsigned one: -1 becomes
  // 4294967295.
  p.push_back(Output(providedLength_.value_or(static_cast<std::uint32_t>(receiverLength_))));
  p.push_back(Input(Be32(receiverLength_)));
  p.push_back(Output(65));
  p.push_back(Input(Ebcdic(format_, 8)));
  p.push_back(Input(Ebcdic(qualifier_, 15)));
  // Zero bytes provided asks the program to report errors as messages instead of filling this
  // parameter.
  transport::Parameter error = Input(Be32(0));
  error.usage = transport::Usage::InputOutput;
  p.push_back(error);
  p.push_back(Input(Ebcdic(shareKind_, 10)));
  p.push_back(Input(Bytes(8, 0)));
  // Drops parameters from the end: 7 loses the last, 6 also the share kind. A count above 8
  // appends default-constructed ones.
  p.resize(parameterCount_);
  return request;
}

ListInformationView ParseListInformation(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != 65) throw std::length_error("list information of " + std::to_string(bytes.size()) + " bytes");
  ListInformationView view;
  view.total = ReadBe32(bytes, 0);
  view.returned = ReadBe32(bytes, 4);
  view.handle = ReadBe32(bytes, 8);
  view.entryLength = ReadBe32(bytes, 12);
  view.complete = FromEbcdic(Slice(bytes, 16, 1));
  view.timestamp = FromEbcdic(Slice(bytes, 17, 13));
  return view;
}

std::vector<ShareEntryView> ParseShareEntries(std::span<const std::uint8_t> receiver,
                                              bool extended, bool hasPublished) {
  std::vector<ShareEntryView> entries;
  std::size_t at = 0;
  // Entries lie back to back, so pass only the filled part of the receiver; trailing zeros would
  // read as an entry of length 0 and throw.
  while (at < receiver.size()) {
    ShareEntryView e;
    e.entryLength = ReadBe32(receiver, at);
    // A zero length would never advance the loop.
    if (e.entryLength <= 0) throw std::runtime_error("entry length 0 or negative");
    auto entry = Slice(receiver, at, static_cast<std::size_t>(e.entryLength));
    e.name = Copy(Slice(entry, 4, 12));
    e.deviceType = ReadBe32(entry, 16);
    e.permission = ReadBe32(entry, 20);
    e.maximumUsers = ReadBe32(entry, 24);
    e.currentUsers = ReadBe32(entry, 28);
    e.printType = ReadBe32(entry, 32);
    e.pathDisplacement = ReadBe32(entry, 36);
    e.pathLength = ReadBe32(entry, 40);
    e.outputQueue = Copy(Slice(entry, 44, 20));
    e.printerText = Copy(Slice(entry, 64, 50));
    e.description = Copy(Slice(entry, 114, 50));
    // Displacements count from the start of the entry, not of the receiver.
    e.path = Copy(Slice(entry, static_cast<std::size_t>(e.pathDisplacement),
                        static_cast<std::size_t>(e.pathLength)));
    if (extended) {
      e.printerFile = Copy(Slice(entry, 164, 20));
      e.conversionCcsid = ReadBe32(entry, 184);
      e.extensionDisplacement = ReadBe32(entry, 188);
      e.extensionCount = ReadBe32(entry, 192);
      e.conversionSetting = Copy(Slice(entry, 196, 1));
      if (hasPublished) e.published = Copy(Slice(entry, 197, 1));
      for (std::int32_t i = 0; i < e.extensionCount; ++i) {
        // Each extension takes 50 bytes, a 4-byte length and 46 of text. With displacement 200,
        // the third starts at 300 and its text at 304.
        std::size_t extensionAt = static_cast<std::size_t>(e.extensionDisplacement) + 50 * static_cast<std::size_t>(i);
        std::int32_t used = ReadBe32(entry, extensionAt);
        if (used < 0 || used > 46) throw std::runtime_error("extension length out of range");
        e.extensions.push_back(Copy(Slice(entry, extensionAt + 4, static_cast<std::size_t>(used))));
        // The rest of the 46 bytes is blank padding.
        for (std::uint8_t b : Slice(entry, extensionAt + 4 + used, 46 - static_cast<std::size_t>(used))) {
          if (b != 0x40) throw std::runtime_error("extension padding is not blank");
        }
      }
    }
    entries.push_back(std::move(e));
    at += static_cast<std::size_t>(entries.back().entryLength);
  }
  return entries;
}

}  // namespace hostbytes
