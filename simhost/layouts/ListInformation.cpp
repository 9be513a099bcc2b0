/*
 * Builds the list information by appending its fields in order, so each position follows from the
 * lengths before it.
 */
#include "simhost/layouts/ListInformation.h"

#include <ctime>
#include <string>

#include "simhost/layouts/BigEndian.h"
#include "simhost/layouts/HostDateTime.h"
#include "simhost/layouts/HostTextCodec.h"

namespace simhost {
namespace {

// Four binaries (16), the complete flag (1), the time (13) and the status (1) make 31 bytes; 34
// more reach 65.
constexpr std::size_t kReservedLength = 34;

std::string CreationTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // Fills the caller's own struct, where localtime would use a buffer shared between threads.
  localtime_r(&now, &local);
  return HostDateTime(local);
}

}  // namespace

std::vector<std::uint8_t> ListInformation(std::int32_t total, std::int32_t returned,
                                          std::int32_t entryLength, HostTextCodec& codec) {
  std::vector<std::uint8_t> information;
  information.reserve(kListInformationLength);
  AppendInt32(information, total);
  AppendInt32(information, returned);
  AppendInt32(information, 0);
  AppendInt32(information, entryLength);
  // An empty list, 0 of 0, counts as complete.
  codec.AppendField(returned == total ? "C" : "P", 1, information);
  codec.AppendField(CreationTimestamp(), kHostDateTimeLength, information);
  codec.AppendField("0", 1, information);
  information.resize(information.size() + kReservedLength, 0);
  return information;
}

}  // namespace simhost
