/*
 * Decodes a call's parameters on demand; each reader goes through Bytes, whose Has check turns a
 * parameter not sent into empty data.
 */
#include "simhost/programs/ParameterValues.h"

#include <algorithm>

#include "simhost/layouts/BigEndian.h"
#include "simhost/layouts/HostTextCodec.h"

namespace simhost {

std::span<const std::uint8_t> ParameterValues::Bytes(std::size_t index) const {
  if (!Has(index)) return {};
  return call_.request.parameters[index].data;
}

std::int32_t ParameterValues::Binary(std::size_t index) const {
  return ReadInt32(Bytes(index)).value_or(0);
}

std::string ParameterValues::Text(std::size_t index) const {
  return call_.codec.DecodeField(Bytes(index));
}

std::string ParameterValues::Text(std::size_t index, std::size_t offset, std::size_t length) const {
  std::span<const std::uint8_t> bytes = Bytes(index);
  // Has to come before the subtraction below, which would wrap around for an offset past the end.
  if (offset >= bytes.size()) return {};
  return call_.codec.DecodeField(bytes.subspan(offset, std::min(length, bytes.size() - offset)));
}

}  // namespace simhost
