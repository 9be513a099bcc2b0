/*
 * Builds the requests for two host programs parameter by parameter and reads the returned
 * directory entries back into plain values. Both builders turn their text into bytes, measure it
 * in bytes and place it among the input, output and error code parameters in the order the program
 * expects. The parser walks a receiver from entry to entry by the lengths stored in it.
 */
#include "tests/simhost/ConsoleProgramCalls.h"

#include <stdexcept>

namespace hostbytes {
namespace {

transport::Parameter Input(Bytes data) {
  transport::Parameter parameter;
  parameter.data = std::move(data);
  return parameter;
}

transport::Parameter Output(std::uint32_t length) {
  transport::Parameter parameter;
  parameter.usage = transport::Usage::Output;
  parameter.outputLength = length;
  return parameter;
}

transport::Parameter ErrorCode() {
  transport::Parameter parameter = Input(Be32(0));
  parameter.usage = transport::Usage::InputOutput;
  return parameter;
}

}  // namespace

Bytes Utf16Be(std::u16string_view text) {
  Bytes bytes;
  for (char16_t unit : text) {
    // The high byte goes first, so U+00C9 becomes 00 C9; each half of a surrogate pair is written
    // as a unit of its own.
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
  }
  return bytes;
}

transport::CallRequest CheckShareNameCall(const std::string& system, std::u16string_view name) {
  Bytes text = Utf16Be(name);
  // The length is taken before the bytes are moved into the request.
  auto length = static_cast<std::int32_t>(text.size());
  return {system, "QSYS/QZLSCKSN",
          {Output(4), Input(std::move(text)), Input(Be32(length)), Input(Be32(1200)), ErrorCode()}};
}

transport::CallRequest DirectoryListCall::Build() const {
  Bytes text = Utf16Be(std::string_view(path));
  auto length = static_cast<std::int32_t>(text.size());
  return {system,
          "QSYS/QZLSLDIR",
          {Output(static_cast<std::uint32_t>(receiverLength)), Input(Be32(receiverLength)),
           Output(65), Input(Ebcdic(format, 8)), Input(std::move(text)), Input(Be32(length)),
           Input(Be32(pathCcsid)), ErrorCode()}};
}

std::vector<DirectoryEntryView> ParseDirectoryEntries(const Bytes& receiver) {
  std::vector<DirectoryEntryView> entries;
  for (std::size_t at = 0; at < receiver.size();) {
    std::int32_t entryLength = ReadBe32(receiver, at);
    std::int32_t displacement = ReadBe32(receiver, at + 4);
    std::int32_t nameLength = ReadBe32(receiver, at + 8);
    // A length of zero would keep the loop at the same entry forever, and a negative one would not
    // move it forward.
    if (entryLength <= 0) throw std::runtime_error("entry length not positive");
    DirectoryEntryView entry;
    entry.subdirectories = ReadBe32(receiver, at + 12);
    // The displacement counts from the start of the entry, not of the receiver.
    entry.name = FromEbcdic(Slice(receiver, at + static_cast<std::size_t>(displacement),
                                  static_cast<std::size_t>(nameLength)));
    entries.push_back(std::move(entry));
    at += static_cast<std::size_t>(entryLength);
  }
  return entries;
}

}  // namespace hostbytes
