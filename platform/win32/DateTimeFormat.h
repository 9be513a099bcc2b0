// Dates and times as text in a locale's own forms, as Windows formats them: a date (short, long
// or year and month) and a time (with or without seconds or minutes, with or without the time
// marker, in 12 or 24 hours), either in the locale's standard form or after a picture of the
// caller's ("dd.MM.yyyy", "HH':'mm").
//
// Locales: LOCALE_USER_DEFAULT and LOCALE_SYSTEM_DEFAULT, which both name the user's locale of
// the process (on this platform the one the environment names for time: LC_ALL, then LC_TIME,
// then LANG); any other identifier is refused.
//
// Buffer protocol, both functions: the result is the characters written, terminator counted.
// A size of 0 asks for the size needed (terminator counted) and writes nothing; a buffer too
// small gets nothing and the answer 0 with ERROR_INSUFFICIENT_BUFFER. Other failures answer 0
// with ERROR_INVALID_FLAGS (unknown or conflicting flags, or a form flag with a picture) or
// ERROR_INVALID_PARAMETER (another locale, a date or time outside its range, a buffer missing
// for a non-zero size).
//
// Date pictures: d, dd (day), ddd, dddd (day name, abbreviated and full), M, MM (month), MMM,
// MMMM (month name), y, yy (year in its century, without and with a leading zero), yyy, yyyy,
// yyyyy (the full year), g, gg (era name); text in single quotes is copied ('' is a quote), any
// other character too. Time pictures: h, hh (12 hours), H, HH (24 hours), m, mm, s, ss, t (the
// marker's first character), tt (the marker), quotes as for dates.
#pragma once

#include "platform/win32/Time.h"
#include "platform/win32/WinTypes.h"

using LCID = DWORD;

#define LOCALE_USER_DEFAULT 0x0400
#define LOCALE_SYSTEM_DEFAULT 0x0800
// The locale's own forms even where the user changed them (there are no user changes here).
#define LOCALE_NOUSEROVERRIDE 0x80000000

#define DATE_SHORTDATE 0x00000001
#define DATE_LONGDATE 0x00000002
#define DATE_YEARMONTH 0x00000008

#define TIME_NOMINUTESORSECONDS 0x00000001
#define TIME_NOSECONDS 0x00000002
#define TIME_NOTIMEMARKER 0x00000004
#define TIME_FORCE24HOURFORMAT 0x00000008

#define ERROR_INVALID_FLAGS 1004L

// Formats the date of `date` (null: today, local time); its time fields and day of the week are
// not read. With a null picture the form is DATE_SHORTDATE (also when no form flag is given),
// DATE_LONGDATE or DATE_YEARMONTH; with a picture no form flag may be given.
int GetDateFormatW(LCID locale, DWORD flags, const SYSTEMTIME* date, LPCWSTR picture,
                   LPWSTR buffer, int size);

// Formats the time of `time` (null: now, local time); its date fields are not read. With a
// null picture the locale's time form, hours, minutes and seconds, less what the flags take
// away; with a picture the flags take the same away from it (a field dropped takes the
// separator before it along).
int GetTimeFormatW(LCID locale, DWORD flags, const SYSTEMTIME* time, LPCWSTR picture,
                   LPWSTR buffer, int size);
