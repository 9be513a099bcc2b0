// How the host makes an escape message from its message description: the first-level text
// template with &1 .. &9 replaced by the inserts, in the system's CCSID, and the substitution
// data, which is the inserts one after the other as the description lays them out (binary
// inserts as 4 big-endian bytes, text inserts as blank-padded host text of a fixed length, byte
// inserts as they stand).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "transport/HostTransport.h"

namespace simhost {

class HostTextCodec;

// One replacement value of a message.
class MessageInsert {
 public:
  static MessageInsert Binary(std::int32_t value);
  // Text laid out in a field of `length` host bytes.
  static MessageInsert Text(std::string_view text, std::size_t length);
  // Raw bytes; the message text shows them in hexadecimal.
  static MessageInsert Bytes(std::vector<std::uint8_t> bytes);

  // The insert as the message text shows it.
  std::string Shown() const;
  // Appends the insert to the substitution data.
  void AppendTo(HostTextCodec& codec, std::vector<std::uint8_t>& data) const;

 private:
  enum class Kind { Binary, Text, Bytes };
  MessageInsert(Kind kind, std::int32_t number, std::string text, std::size_t length,
                std::vector<std::uint8_t> bytes);

  Kind kind_;
  std::int32_t number_;
  std::string text_;
  std::size_t length_;
  std::vector<std::uint8_t> bytes_;
};

// The message of that id, with its text and substitution data made from the inserts.
transport::HostMessage BuildHostMessage(HostTextCodec& codec, std::string_view id,
                                        std::string_view textTemplate,
                                        std::initializer_list<MessageInsert> inserts);

}  // namespace simhost
