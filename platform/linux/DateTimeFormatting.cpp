/*
 * Turns the fields of a SYSTEMTIME into text through ICU and copies that text out by the Windows
 * buffer rules. A caller checks the fields first, reduces them to a date or a time, gets a pattern
 * from a skeleton or date style, and passes both to FormatMoment. The fields become an ICU moment
 * in GMT and are formatted in GMT again, so they come out as they went in. ICU failures travel
 * back as an empty optional, while FormatFailure turns an error into the last error and a 0
 * result. No state is kept between calls.
 */
#include "platform/linux/DateTimeFormatting.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>
#include <vector>

#include "platform/linux/FormatPicture.h"
#include "platform/win32/LastError.h"

namespace win32 {
namespace {

// SYSTEMTIME's calendar reaches from the Windows epoch to this year.
constexpr int kFirstYear = 1601;
constexpr int kLastYear = 30827;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; IsValidDate tests it before calling.
// February 2000 has 29 days, February 1900 has 28.
int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The fields as a moment of ICU's clock, read in GMT so that no zone moves them.
std::optional<UDate> MomentOfFields(const SYSTEMTIME& moment) {
  UErrorCode status = U_ZERO_ERROR;
  icu::GregorianCalendar calendar(icu::TimeZone::getGMT()->clone(), status);
  if (U_FAILURE(status)) return std::nullopt;
  // The constructor filled the calendar with the current time; clearing it keeps leftover fields
  // from competing with those set here.
  calendar.clear();
  // ICU counts months from 0, so January, wMonth 1, goes in as 0.
  calendar.set(moment.wYear, moment.wMonth - 1, moment.wDay, moment.wHour, moment.wMinute,
               moment.wSecond);
  calendar.set(UCAL_MILLISECOND, moment.wMilliseconds);
  const UDate when = calendar.getTime(status);
  if (U_FAILURE(status)) return std::nullopt;
  return when;
}

}  // namespace

bool IsUserLocale(LCID locale) {
  return locale == LOCALE_USER_DEFAULT || locale == LOCALE_SYSTEM_DEFAULT;
}

SYSTEMTIME MomentOrNow(const SYSTEMTIME* moment) {
  if (moment != nullptr) return *moment;
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return now;
}

SYSTEMTIME DateOnly(const SYSTEMTIME& moment) {
  // The third member is the day of the week, left 0 because MomentOfFields works from year, month
  // and day alone.
  return SYSTEMTIME{moment.wYear, moment.wMonth, 0, moment.wDay, 0, 0, 0, 0};
}

SYSTEMTIME TimeOnly(const SYSTEMTIME& moment) {
  // The fixed day is Saturday, 1 January 2000: day of week 6, day 1.
  return SYSTEMTIME{2000, 1, 6, 1, moment.wHour, moment.wMinute, moment.wSecond,
                    moment.wMilliseconds};
}

bool IsValidDate(const SYSTEMTIME& moment) {
  return moment.wYear >= kFirstYear && moment.wYear <= kLastYear && moment.wMonth >= 1 &&
         moment.wMonth <= 12 && moment.wDay >= 1 &&
         moment.wDay <= DaysInMonth(moment.wYear, moment.wMonth);
}

bool IsValidTime(const SYSTEMTIME& moment) {
  return moment.wHour < 24 && moment.wMinute < 60 && moment.wSecond < 60 &&
         moment.wMilliseconds < 1000;
}

std::optional<icu::UnicodeString> SkeletonPattern(const icu::Locale& locale,
                                                  std::u16string_view skeleton) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_FAILURE(status) || generator == nullptr) return std::nullopt;
  icu::UnicodeString pattern = generator->getBestPattern(
      icu::UnicodeString(skeleton.data(), static_cast<int32_t>(skeleton.size())), status);
  if (U_FAILURE(status) || pattern.isEmpty()) return std::nullopt;
  return pattern;
}

std::optional<icu::UnicodeString> DateStylePattern(const icu::Locale& locale, int style) {
  std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createDateInstance(static_cast<icu::DateFormat::EStyle>(style), locale));
  // Only SimpleDateFormat can give its pattern. The cast also yields null when ICU created no
  // format at all.
  auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
  if (simple == nullptr) return std::nullopt;
  icu::UnicodeString pattern;
  simple->toPattern(pattern);
  return pattern;
}

std::optional<icu::UnicodeString> FormatMoment(const icu::Locale& locale,
                                               const icu::UnicodeString& pattern,
                                               const SYSTEMTIME& moment) {
  std::optional<UDate> when = MomentOfFields(moment);
  if (!when) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  icu::SimpleDateFormat format(pattern, locale, status);
  if (U_FAILURE(status)) return std::nullopt;
  // The format takes ownership of the clone. The zone must match the one in MomentOfFields: in a
  // zone west of Greenwich, a date at midnight would print as the day before.
  format.adoptTimeZone(icu::TimeZone::getGMT()->clone());
  icu::UnicodeString text;
  format.format(*when, text);
  return text;
}

int CopyFormattedText(const icu::UnicodeString& text, LPWSTR buffer, int size) {
  // A text of 8 characters needs 9: size 0 answers 9, size 8 fails, size 9 succeeds.
  const int needed = text.length() + 1;
  if (size == 0) return needed;
  if (size < needed) return FormatFailure(ERROR_INSUFFICIENT_BUFFER);
  text.extract(0, text.length(), buffer);
  buffer[text.length()] = 0;
  return needed;
}

int FormatFailure(DWORD error) {
  SetLastError(error);
  return 0;
}

// Splitting the pattern into parts keeps literal text apart from fields. With fullYear, "M/d/yy"
// becomes "M/d/yyyy", while a year field of any width other than two stays as it is.
icu::UnicodeString AsWindowsWrites(const icu::UnicodeString& pattern, bool fullYear) {
  std::vector<PicturePart> parts = ReadPicture(
      std::u16string_view(pattern.getBuffer(), static_cast<std::size_t>(pattern.length())),
      kIcuPatternLetters);
  for (PicturePart& part : parts) {
    if (part.letter == 0) {
      for (char16_t& c : part.text) {
        if (c == u'\u202F') c = u' ';
      }
    } else if (fullYear && part.letter == u'y' && part.count == 2) {
      part.count = 4;
    }
  }
  return PatternOfParts(parts);
}

}  // namespace win32
