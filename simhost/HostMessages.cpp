/*
 * Builds the host's error messages, one function for each kind of refused value or call. A
 * function hands Make a message id, a template and the inserts; Make expands the template into
 * readable text, encodes it with the codec, and packs the same inserts in the same order into the
 * substitution data. An insert's position thus fixes both its &n and its place in that data, so
 * reordering a list changes both.
 */
#include "simhost/HostMessages.h"

#include <initializer_list>
#include <string>

#include "simhost/BigEndian.h"
#include "simhost/HostTextCodec.h"

namespace simhost {
namespace {

// One replacement value of a message: a binary, or a text field of a fixed length.
struct Insert {
  static Insert Binary(std::int32_t value) { return {true, value, {}, 4}; }
  static Insert Text(std::string_view text, std::size_t length) {
    return {false, 0, std::string(text), length};
  }

  bool binary;
  std::int32_t number;
  std::string text;
  // The field size AppendField gets for a text; the 4 of a binary is not read by Make, which
  // leaves that size to AppendInt32.
  std::size_t length;
};

// Replaces &1 .. &9 in the template with the inserts as the message text shows them.
std::string Expand(std::string_view textTemplate, std::initializer_list<Insert> inserts) {
  std::string text;
  for (std::size_t i = 0; i < textTemplate.size(); ++i) {
    char next = i + 1 < textTemplate.size() ? textTemplate[i + 1] : '\0';
    // For a next below '1' the difference is negative and wraps to a huge index, which the tests
    // below refuse. With two inserts, &2 gives index 1 and is replaced; &3 gives index 2 and stays
    // in the text as written.
    auto index = static_cast<std::size_t>(next - '1');
    if (textTemplate[i] == '&' && next >= '1' && next <= '9' && index < inserts.size()) {
      const Insert& insert = *(inserts.begin() + index);
      text += insert.binary ? std::to_string(insert.number) : insert.text;
      // Skips the digit. Inserted text is not scanned again, so an & inside a value stays as it
      // is.
      ++i;
    } else {
      text += textTemplate[i];
    }
  }
  return text;
}

transport::HostMessage Make(HostTextCodec& codec, std::string_view id,
                            std::string_view textTemplate, std::initializer_list<Insert> inserts) {
  transport::HostMessage message;
  message.id = std::string(id);
  message.text = codec.Encode(Expand(textTemplate, inserts));
  for (const Insert& insert : inserts) {
    if (insert.binary) {
      AppendInt32(message.substitution, insert.number);
    } else {
      codec.AppendField(insert.text, insert.length, message.substitution);
    }
  }
  return message;
}

}  // namespace

transport::HostMessage ParameterCountNotValid(HostTextCodec& codec, std::int32_t count) {
  return Make(codec, "CPF3C90", "Parameter count &1 not valid for this release.",
              {Insert::Binary(count)});
}

transport::HostMessage FormatNotValid(HostTextCodec& codec, std::string_view format) {
  return Make(codec, "CPF3C91", "Format name &1 not valid for this release.",
              {Insert::Text(format, 8)});
}

transport::HostMessage ReceiverLengthNotValid(HostTextCodec& codec, std::int32_t length,
                                              std::int32_t provided) {
  return Make(codec, "CPF3C92", "Receiver length &1 not valid for a receiver of &2 bytes.",
              {Insert::Binary(length), Insert::Binary(provided)});
}

transport::HostMessage ParameterLengthNotValid(HostTextCodec& codec, std::int32_t number,
                                               std::int32_t length, std::int32_t expected) {
  return Make(codec, "CPF3C93", "Parameter &1 has &2 bytes; &3 bytes expected.",
              {Insert::Binary(number), Insert::Binary(length), Insert::Binary(expected)});
}

transport::HostMessage ParameterUsageNotValid(HostTextCodec& codec, std::int32_t number,
                                              std::string_view usage) {
  return Make(codec, "CPF3C94", "Parameter &1 not passed as &2.",
              {Insert::Binary(number), Insert::Text(usage, 12)});
}

transport::HostMessage ValueNotValid(HostTextCodec& codec, std::int32_t number,
                                     std::string_view value) {
  // The value comes first in the sentence but second in the data: &2 picks the second insert,
  // after the parameter number.
  return Make(codec, "CPF3C95", "Value &2 not valid for parameter &1.",
              {Insert::Binary(number), Insert::Text(value, 15)});
}

}  // namespace simhost
