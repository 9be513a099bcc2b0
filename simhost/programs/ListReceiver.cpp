/*
 * Packs entries back to back and keeps the counts that Information reports.
 */
#include "simhost/programs/ListReceiver.h"

#include "simhost/layouts/ListInformation.h"

namespace simhost {

void ListReceiver::Append(const std::vector<std::uint8_t>& entry) {
  ++total_;
  if (full_) return;
  if (bytes_.size() + entry.size() > capacity_) {
    // Without this flag a shorter later entry could still be written, leaving a gap in the list.
    full_ = true;
    return;
  }
  bytes_.insert(bytes_.end(), entry.begin(), entry.end());
  ++returned_;
}

std::vector<std::uint8_t> ListReceiver::Information(HostTextCodec& codec) const {
  return ListInformation(total_, returned_, entryLength_, codec);
}

}  // namespace simhost
