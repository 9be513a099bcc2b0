// What GetDateFormatW and GetTimeFormatW share: the locale check, the moment to format, ICU's
// formatting of a SYSTEMTIME's fields by a pattern (the fields are taken as they stand, with no
// time zone applied), and the buffer protocol of the result.
#pragma once

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <optional>
#include <string_view>

#include "platform/win32/DateTimeFormat.h"

namespace win32 {

// The flag bits that name the process's locale choice rather than a form.
inline constexpr DWORD kLocaleFlags = LOCALE_NOUSEROVERRIDE;

// TRUE for the locale identifiers that name the user's locale.
bool IsUserLocale(LCID locale);

// *moment, or the current local time when it is null.
SYSTEMTIME MomentOrNow(const SYSTEMTIME* moment);

// The date of `moment` at midnight, and the time of `moment` on a fixed day: what each function
// formats, so that fields it does not read cannot move the ones it does.
SYSTEMTIME DateOnly(const SYSTEMTIME& moment);
SYSTEMTIME TimeOnly(const SYSTEMTIME& moment);

// TRUE when the date fields name a day of the Gregorian calendar within SYSTEMTIME's years.
bool IsValidDate(const SYSTEMTIME& moment);
// TRUE when the time fields name a moment of a day.
bool IsValidTime(const SYSTEMTIME& moment);

// The locale's pattern for the ICU skeleton (such as "jmm": hours as the locale writes them and
// minutes), or for its date style; nothing when ICU has none.
std::optional<icu::UnicodeString> SkeletonPattern(const icu::Locale& locale,
                                                  std::u16string_view skeleton);
std::optional<icu::UnicodeString> DateStylePattern(const icu::Locale& locale, int style);

// A locale's own pattern as Windows writes that locale's forms: a plain space where ICU puts a
// narrow no-break one (before the English time marker), and, with `fullYear` (the short
// date), the year in four digits where ICU keeps two.
icu::UnicodeString AsWindowsWrites(const icu::UnicodeString& pattern, bool fullYear);

// The moment formatted by the ICU pattern in the locale; nothing when ICU refuses.
std::optional<icu::UnicodeString> FormatMoment(const icu::Locale& locale,
                                               const icu::UnicodeString& pattern,
                                               const SYSTEMTIME& moment);

// The buffer protocol: with size 0 the characters needed (terminator counted); else the text
// and its terminator copied and their count, or 0 with ERROR_INSUFFICIENT_BUFFER when they do
// not fit.
int CopyFormattedText(const icu::UnicodeString& text, LPWSTR buffer, int size);

// Sets the last error and answers 0.
int FormatFailure(DWORD error);

}  // namespace win32
