/*
 * Builds a session from its number alone, with no store, clock or random source, so a number gives
 * the same session in each run and a clash shows that it was made before. Make calls the small
 * formatters above it for each text field.
 */
#include "simhost/SessionGenerator.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace simhost {
namespace {

// Generated identifiers start with "GS", far from the sample sessions'.
constexpr std::int64_t kIdentifierBase = 0x4753000000000000;
constexpr int kMinutesPerDay = 24 * 60;
constexpr int kDaysOfStarts = 28;

std::string Numbered(const char* prefix, int number) {
  char name[16];
  std::snprintf(name, sizeof name, "%s%07d", prefix, number);
  return name;
}

std::string AddressOf(int number) {
  char text[48];
  auto bits = static_cast<unsigned>(number);
  if (number % 2 == 1) {
    std::snprintf(text, sizeof text, "10.%u.%u.%u", (bits >> 16) & 0xFF, (bits >> 8) & 0xFF,
                  bits & 0xFF);
  } else {
    std::snprintf(text, sizeof text, "2001:db8::%x:%x", bits >> 16, bits & 0xFFFF);
  }
  return text;
}

// A start in January 2026, one minute apart by number.
std::string StartOf(int number) {
  // After 28 days the starts repeat: 1501 gives 2026-01-02 01:01:00, and 40320 is back at midnight
  // of the first.
  int minutes = number % (kDaysOfStarts * kMinutesPerDay);
  char text[24];
  std::snprintf(text, sizeof text, "2026-01-%02d %02d:%02d:00", 1 + minutes / kMinutesPerDay,
                minutes % kMinutesPerDay / 60, minutes % 60);
  return text;
}

}  // namespace

Session SessionGenerator::Make(int number) {
  Session session;
  session.id = SessionIdOf(kIdentifierBase + number);
  session.user = Numbered("GU", number);
  session.workstationName = Numbered("GW", number);
  session.workstationAddress = AddressOf(number);
  session.openFiles = number % 17;
  session.started = StartOf(number);
  return session;
}

}  // namespace simhost
