#include "simhost/programs/ListReceiver.h"

#include <utility>

#include "simhost/layouts/BigEndian.h"
#include "simhost/layouts/HostMessages.h"
#include "simhost/layouts/ListInformation.h"

namespace simhost {

std::optional<transport::HostMessage> CheckReceiverLength(const transport::Parameter& receiver,
                                                          const transport::Parameter& length,
                                                          HostTextCodec& codec) {
  std::int32_t stated = ReadInt32(length.data).value_or(-1);
  std::uint32_t provided = receiver.outputLength;
  if (stated >= 0 && static_cast<std::uint32_t>(stated) == provided) return std::nullopt;
  return ReceiverLengthNotValid(codec, stated, static_cast<std::int32_t>(provided));
}

void ListReceiver::Append(const std::vector<std::uint8_t>& entry) {
  ++total_;
  if (returned_ != total_ - 1) return;  // an earlier entry did not fit
  if (bytes_.size() + entry.size() > capacity_) return;
  bytes_.insert(bytes_.end(), entry.begin(), entry.end());
  ++returned_;
}

std::vector<std::uint8_t> ListReceiver::Information(std::int32_t entryLength,
                                                    HostTextCodec& codec) const {
  return ListInformation(total_, returned_, entryLength, codec);
}

}  // namespace simhost
