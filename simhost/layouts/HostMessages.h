// The escape messages the host's programs end with, each with its id, its first-level text in
// the system's CCSID and its substitution data laid out as the message description says:
// binary inserts as 4 big-endian bytes, text inserts as blank-padded host text of a fixed
// length, one after the other. Ids and texts are the host's own.
#pragma once

#include <cstdint>
#include <string_view>

#include "transport/HostTransport.h"

namespace simhost {

class HostTextCodec;

// CPF3C90 "Parameter count &1 not valid for this release." (&1 binary)
transport::HostMessage ParameterCountNotValid(HostTextCodec& codec, std::int32_t count);

// CPF3C91 "Format name &1 not valid for this release." (&1 text 8)
transport::HostMessage FormatNotValid(HostTextCodec& codec, std::string_view format);

// CPF3C92 "Receiver length &1 not valid for a receiver of &2 bytes." (&1, &2 binary)
transport::HostMessage ReceiverLengthNotValid(HostTextCodec& codec, std::int32_t length,
                                              std::int32_t provided);

// CPF3C93 "Parameter &1 has &2 bytes; &3 bytes expected." (&1, &2, &3 binary; &1 1-based)
transport::HostMessage ParameterLengthNotValid(HostTextCodec& codec, std::int32_t number,
                                               std::int32_t length, std::int32_t expected);

// CPF3C94 "Parameter &1 not passed as &2." (&1 binary, 1-based; &2 text 12: "input",
// "output" or "input/output")
transport::HostMessage ParameterUsageNotValid(HostTextCodec& codec, std::int32_t number,
                                              std::string_view usage);

// CPF3C95 "Value &2 not valid for parameter &1." (&1 binary, 1-based; &2 text 15)
transport::HostMessage ValueNotValid(HostTextCodec& codec, std::int32_t number,
                                     std::string_view value);

// CPF3C96 "Library &1 not found." (&1 text 10)
transport::HostMessage LibraryNotFound(HostTextCodec& codec, std::string_view library);

}  // namespace simhost
