/*
 * Each function ties a message id and template to typed inserts and leaves the rest to
 * BuildHostMessage. The order of the inserts counts twice: the nth one replaces &n in the text and
 * is also the nth field of the substitution data. Reordering them or changing a text length
 * therefore changes the data layout as well as the wording.
 */
#include "simhost/layouts/HostMessages.h"

#include "simhost/layouts/HostMessageBuilder.h"

namespace simhost {

using Insert = MessageInsert;

transport::HostMessage ParameterCountNotValid(HostTextCodec& codec, std::int32_t count) {
  return BuildHostMessage(codec, "CPF3C90", "Parameter count &1 not valid for this release.",
                          {Insert::Binary(count)});
}

transport::HostMessage FormatNotValid(HostTextCodec& codec, std::string_view format) {
  // The 8 limits only the substitution field; the message text shows the format name in full, even
  // when it is longer.
  return BuildHostMessage(codec, "CPF3C91", "Format name &1 not valid for this release.",
                          {Insert::Text(format, 8)});
}

transport::HostMessage ReceiverLengthNotValid(HostTextCodec& codec, std::int32_t length,
                                              std::int32_t provided) {
  return BuildHostMessage(codec, "CPF3C92",
                          "Receiver length &1 not valid for a receiver of &2 bytes.",
                          {Insert::Binary(length), Insert::Binary(provided)});
}

transport::HostMessage ParameterLengthNotValid(HostTextCodec& codec, std::int32_t number,
                                               std::int32_t length, std::int32_t expected) {
  return BuildHostMessage(
      codec, "CPF3C93", "Parameter &1 has &2 bytes; &3 bytes expected.",
      {Insert::Binary(number), Insert::Binary(length), Insert::Binary(expected)});
}

transport::HostMessage ParameterUsageNotValid(HostTextCodec& codec, std::int32_t number,
                                              std::string_view usage) {
  // In a single-byte CCSID, 12 bytes just hold "input/output", the longest usage name
  // ParameterLayout passes.
  return BuildHostMessage(codec, "CPF3C94", "Parameter &1 not passed as &2.",
                          {Insert::Binary(number), Insert::Text(usage, 12)});
}

transport::HostMessage ValueNotValid(HostTextCodec& codec, std::int32_t number,
                                     std::string_view value) {
  // The template shows &2 before &1, but the inserts stay in number order. For parameter 2 and
  // value "ABC" the text reads "Value ABC not valid for parameter 2.", while the data starts with
  // the binary 2.
  return BuildHostMessage(codec, "CPF3C95", "Value &2 not valid for parameter &1.",
                          {Insert::Binary(number), Insert::Text(value, 15)});
}

transport::HostMessage LibraryNotFound(HostTextCodec& codec, std::string_view library) {
  return BuildHostMessage(codec, "CPF3C96", "Library &1 not found.", {Insert::Text(library, 10)});
}

}  // namespace simhost
