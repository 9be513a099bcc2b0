// The user's locale for dates and times, as the environment names it. The POSIX order decides:
// LC_ALL, then LC_TIME, then LANG; the first that is set and not empty wins. Its codeset and
// modifier ("de_DE.UTF-8@euro") are left out; "C", "POSIX" or no setting at all mean en_US.
// Read through the platform's environment functions on every call. Dates are always those of
// the Gregorian calendar, as Windows shows them unless asked for another.
#pragma once

#include <unicode/locid.h>

#include <string>

namespace win32 {

// The locale name the environment gives for time ("de_DE"), without codeset and modifier.
std::string UserTimeLocaleName();

// The ICU locale of that name, on the Gregorian calendar.
icu::Locale UserTimeLocale();

}  // namespace win32
