/*
 * Turns a message template and its inserts into the two forms a host message carries: readable
 * text and binary substitution data. BuildHostMessage passes over the same insert list twice.
 * First Expand asks the inserts that the template refers to for their shown form, and the finished
 * text is encoded in one go; then each insert appends its laid-out form in list order. The passes
 * are independent, so a long text insert appears whole in the message text while its substitution
 * field is cut to its length.
 */
#include "simhost/layouts/HostMessageBuilder.h"

#include <utility>

#include "simhost/layouts/BigEndian.h"
#include "simhost/layouts/HostTextCodec.h"

namespace simhost {
namespace {

// Writes the high half of each byte first, always two digits a byte: the bytes 1F and 0A give
// "1F0A".
std::string Hexadecimal(const std::vector<std::uint8_t>& bytes) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (std::uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 0x0F];
  }
  return text;
}

// Replaces &1 .. &9 in the template with the inserts as the message text shows them.
std::string Expand(std::string_view textTemplate, std::initializer_list<MessageInsert> inserts) {
  std::string text;
  for (std::size_t i = 0; i < textTemplate.size(); ++i) {
    char next = i + 1 < textTemplate.size() ? textTemplate[i + 1] : '\0';
    // "&3" gives index 2. A next character below '1' wraps to a meaningless index, which the digit
    // range test below keeps from being used.
    auto index = static_cast<std::size_t>(next - '1');
    // A marker without an insert stays as written: with two inserts, "&3" is copied literally, as
    // is an '&' at the end.
    if (textTemplate[i] == '&' && next >= '1' && next <= '9' && index < inserts.size()) {
      text += (inserts.begin() + index)->Shown();
      // Steps over the digit. Inserted text is not scanned again, so an insert that contains "&1"
      // is shown as it stands.
      ++i;
    } else {
      text += textTemplate[i];
    }
  }
  return text;
}

}  // namespace

MessageInsert::MessageInsert(Kind kind, std::int32_t number, std::string text, std::size_t length,
                             std::vector<std::uint8_t> bytes)
    : kind_(kind),
      number_(number),
      text_(std::move(text)),
      length_(length),
      bytes_(std::move(bytes)) {}

MessageInsert MessageInsert::Binary(std::int32_t value) {
  return MessageInsert(Kind::Binary, value, {}, 4, {});
}

MessageInsert MessageInsert::Text(std::string_view text, std::size_t length) {
  return MessageInsert(Kind::Text, 0, std::string(text), length, {});
}

MessageInsert MessageInsert::Bytes(std::vector<std::uint8_t> bytes) {
  // Read before the move below, because a moved-from vector no longer has a dependable size.
  std::size_t length = bytes.size();
  return MessageInsert(Kind::Bytes, 0, {}, length, std::move(bytes));
}

std::string MessageInsert::Shown() const {
  switch (kind_) {
    case Kind::Binary:
      return std::to_string(number_);
    case Kind::Text:
      return text_;
    case Kind::Bytes:
      return Hexadecimal(bytes_);
  }
  return {};
}

void MessageInsert::AppendTo(HostTextCodec& codec, std::vector<std::uint8_t>& data) const {
  switch (kind_) {
    case Kind::Binary:
      AppendInt32(data, number_);
      return;
    case Kind::Text:
      codec.AppendField(text_, length_, data);
      return;
    case Kind::Bytes:
      data.insert(data.end(), bytes_.begin(), bytes_.end());
      return;
  }
}

transport::HostMessage BuildHostMessage(HostTextCodec& codec, std::string_view id,
                                        std::string_view textTemplate,
                                        std::initializer_list<MessageInsert> inserts) {
  transport::HostMessage message;
  message.id = std::string(id);
  message.text = codec.Encode(Expand(textTemplate, inserts));
  for (const MessageInsert& insert : inserts) insert.AppendTo(codec, message.substitution);
  return message;
}

}  // namespace simhost
