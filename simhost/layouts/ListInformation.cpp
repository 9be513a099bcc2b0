#include "simhost/layouts/ListInformation.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "simhost/layouts/BigEndian.h"
#include "simhost/layouts/HostTextCodec.h"

namespace simhost {
namespace {

constexpr std::size_t kReservedLength = 34;

// "CYYMMDDHHMMSS" of the local time now.
std::string CreationTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  int year = local.tm_year + 1900;
  char text[32];
  std::snprintf(text, sizeof text, "%d%02d%02d%02d%02d%02d%02d", year >= 2000 ? 1 : 0,
                year % 100, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                local.tm_sec);
  return text;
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
  codec.AppendField(returned == total ? "C" : "P", 1, information);
  codec.AppendField(CreationTimestamp(), 13, information);
  codec.AppendField("0", 1, information);
  information.resize(information.size() + kReservedLength, 0);
  return information;
}

}  // namespace simhost
