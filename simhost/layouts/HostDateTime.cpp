/*
 * Turns times into the host's 13-character form. Stored text is checked for its separators, then
 * split into numbers and range-checked, and only then passed as a std::tm to the formatter that
 * also serves callers directly.
 */
#include "simhost/layouts/HostDateTime.h"

#include <charconv>
#include <cstdio>

namespace simhost {
namespace {

// The number of `digits` digits at `at`, or -1.
int NumberAt(std::string_view text, std::size_t at, std::size_t digits) {
  int value = 0;
  const char* first = text.data() + at;
  auto [end, error] = std::from_chars(first, first + digits, value);
  // Parsing must use up the whole field: "7:" stops after one character and gives -1, which the
  // callers' range checks turn down.
  return error == std::errc() && end == first + digits ? value : -1;
}

bool IsDayOfMonth(int year, int month, int day) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it indexes the table, so a -1 from NumberAt never reaches it.
  if (month < 1 || month > 12 || day < 1) return false;
  // 2000 is a leap year and 1900 is not.
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

}  // namespace

std::string HostDateTime(const std::tm& time) {
  int year = time.tm_year + 1900;
  char text[32];
  // 2024-03-05 07:08:09 becomes "1240305070809": century digit 1, then year 24.
  std::snprintf(text, sizeof text, "%d%02d%02d%02d%02d%02d%02d", year >= 2000 ? 1 : 0,
                year % 100, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min,
                time.tm_sec);
  return text;
}

std::optional<std::string> HostDateTimeOf(std::string_view stored) {
  // "YYYY-MM-DD HH:MM:SS"
  if (stored.size() != 19 || stored[4] != '-' || stored[7] != '-' || stored[10] != ' ' ||
      stored[13] != ':' || stored[16] != ':') {
    return std::nullopt;
  }
  std::tm time{};
  int year = NumberAt(stored, 0, 4);
  int month = NumberAt(stored, 5, 2);
  int day = NumberAt(stored, 8, 2);
  int hour = NumberAt(stored, 11, 2);
  int minute = NumberAt(stored, 14, 2);
  int second = NumberAt(stored, 17, 2);
  if (year < 1900 || year > 2099 || !IsDayOfMonth(year, month, day) || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  return HostDateTime(time);
}

}  // namespace simhost
