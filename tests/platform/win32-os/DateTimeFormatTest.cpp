// GetDateFormatW and GetTimeFormatW in the user's locale from the environment: the short date
// and the time without seconds in a few locales, the order in which the locale variables count,
// the size query and a buffer one character short, the forms and flags, pictures, and refusals.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/win32/DateTimeFormat.h"
#include "platform/win32/LastError.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

using testsupport::ScopedEnvironment;

// 5 March 2026, 16:07:09.250, a Thursday: day and month of one digit, an afternoon hour.
constexpr SYSTEMTIME kMoment{2026, 3, 4, 5, 16, 7, 9, 250};

// The locale variables, set for one test and given back after it.
class LocaleEnvironment {
 public:
  // All three are taken over each time, so that a setting of the machine running the tests cannot
  // decide a result; null stands for a variable that is not set.
  LocaleEnvironment(const char* all, const char* time, const char* lang)
      : all_("LC_ALL", all), time_("LC_TIME", time), lang_("LANG", lang) {}

 private:
  ScopedEnvironment all_, time_, lang_;
};

// Gives the text without its terminator, or nothing when the call returns 0. The returned count
// includes the terminator, so 11 for "05.03.2026" becomes a string of ten characters.
std::optional<std::u16string> DateText(DWORD flags, const SYSTEMTIME* date,
                                       LPCWSTR picture = nullptr) {
  WCHAR buffer[128] = {};
  const int written = GetDateFormatW(LOCALE_USER_DEFAULT, flags, date, picture, buffer, 128);
  if (written == 0) return std::nullopt;
  return std::u16string(buffer, static_cast<std::size_t>(written - 1));
}

// The same for the time of day. Both helpers pass LOCALE_USER_DEFAULT, so the result depends on
// the LocaleEnvironment that is alive at the call.
std::optional<std::u16string> TimeText(DWORD flags, const SYSTEMTIME* time,
                                       LPCWSTR picture = nullptr) {
  WCHAR buffer[128] = {};
  const int written = GetTimeFormatW(LOCALE_USER_DEFAULT, flags, time, picture, buffer, 128);
  if (written == 0) return std::nullopt;
  return std::u16string(buffer, static_cast<std::size_t>(written - 1));
}

// The texts expected for kMoment when LANG names the locale.
struct LocaleCase {
  const char* locale;
  std::u16string shortDate;
  std::u16string timeWithoutSeconds;
  std::u16string timeWithSeconds;
};

class LocaleForms : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleForms, ShortDateAndTimeAreTheLocales) {
  const LocaleCase& c = GetParam();
  LocaleEnvironment environment(nullptr, nullptr, c.locale);
  EXPECT_EQ(DateText(DATE_SHORTDATE, &kMoment), c.shortDate);
  EXPECT_EQ(DateText(0, &kMoment), c.shortDate) << "no form flag is the short date";
  EXPECT_EQ(TimeText(TIME_NOSECONDS, &kMoment), c.timeWithoutSeconds);
  EXPECT_EQ(TimeText(0, &kMoment), c.timeWithSeconds);
}

// As Windows writes the forms: the short date with the full year, and a plain space before the
// English time marker (ICU's own patterns have two digits and a narrow no-break space).
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleForms,
    testing::Values(LocaleCase{"en_US.UTF-8", u"3/5/2026", u"4:07 PM", u"4:07:09 PM"},
                    LocaleCase{"de_DE.UTF-8", u"05.03.2026", u"16:07", u"16:07:09"},
                    LocaleCase{"ja_JP.UTF-8", u"2026/03/05", u"16:07", u"16:07:09"}),
    [](const testing::TestParamInfo<LocaleCase>& info) {
      // GoogleTest takes only letters, digits and underscores in a test name, so "de_DE.UTF-8" is
      // cut to "de_DE".
      return std::string(info.param.locale).substr(0, 5);
    });

TEST(DateTimeFormat, LocaleVariablesCountInThePosixOrder) {
  {
    // The three variables name three locales with different date forms, so the German text can
    // come from LC_ALL alone.
    LocaleEnvironment environment("de_DE.UTF-8", "ja_JP.UTF-8", "en_US.UTF-8");
    EXPECT_EQ(DateText(DATE_SHORTDATE, &kMoment), u"05.03.2026") << "LC_ALL first";
  }
  {
    // An empty LC_ALL counts as not set. The codeset and the modifier do not get in the way:
    // "ja_JP.UTF-8@modifier" is read as ja_JP.
    LocaleEnvironment environment("", "ja_JP.UTF-8@modifier", "de_DE");
    EXPECT_EQ(DateText(DATE_SHORTDATE, &kMoment), u"2026/03/05") << "then LC_TIME";
  }
  {
    // A name without a codeset is understood too.
    LocaleEnvironment environment(nullptr, nullptr, "de_DE");
    EXPECT_EQ(DateText(DATE_SHORTDATE, &kMoment), u"05.03.2026") << "then LANG";
  }
  for (const char* neutral : {"C", "POSIX", "C.UTF-8"}) {
    LocaleEnvironment environment(nullptr, neutral, nullptr);
    EXPECT_EQ(DateText(DATE_SHORTDATE, &kMoment), u"3/5/2026") << neutral << " is en_US";
  }
  // With no variable set at all, the result is the en_US form again.
  LocaleEnvironment none(nullptr, nullptr, nullptr);
  EXPECT_EQ(DateText(DATE_SHORTDATE, &kMoment), u"3/5/2026");
}

TEST(DateTimeFormat, BufferProtocolAsksTheSizeAndRefusesAShortBuffer) {
  LocaleEnvironment environment(nullptr, nullptr, "de_DE");
  const int needed = GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &kMoment, nullptr,
                                    nullptr, 0);
  EXPECT_EQ(needed, 11) << "ten characters and the terminator";
  WCHAR exact[11];
  EXPECT_EQ(GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &kMoment, nullptr, exact, 11), 11);
  EXPECT_EQ(std::u16string(exact), u"05.03.2026");

  // Filled with x so that a partial write would show. Ten units hold the ten characters but not
  // the terminator, so the call has to fail.
  WCHAR shortBuffer[10] = {u'x', u'x', u'x', u'x', u'x', u'x', u'x', u'x', u'x', u'x'};
  // Cleared first, so that the error read afterwards comes from this call.
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &kMoment, nullptr,
                           shortBuffer, 10), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(shortBuffer[0], u'x') << "nothing is written in part";

  // "16:07" has five characters, and the terminator makes six; the buffer of five below is
  // therefore one short.
  EXPECT_EQ(GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &kMoment, nullptr, nullptr, 0),
            6);
  WCHAR timeShort[5];
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &kMoment, nullptr, timeShort,
                           5), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(DateTimeFormat, FormsAndFlagsChooseTheFields) {
  LocaleEnvironment environment(nullptr, nullptr, "en_US");
  // The weekday, absent from the short date, belongs to the long form.
  EXPECT_EQ(DateText(DATE_LONGDATE, &kMoment), u"Thursday, March 5, 2026");
  EXPECT_EQ(DateText(DATE_YEARMONTH, &kMoment), u"March 2026");
  // The 24-hour clock drops the PM marker by itself, without TIME_NOTIMEMARKER.
  EXPECT_EQ(TimeText(TIME_FORCE24HOURFORMAT, &kMoment), u"16:07:09");
  EXPECT_EQ(TimeText(TIME_FORCE24HOURFORMAT | TIME_NOSECONDS, &kMoment), u"16:07");
  // Leaving out the marker does not change the clock: the hour stays 4, not 16.
  EXPECT_EQ(TimeText(TIME_NOTIMEMARKER | TIME_NOSECONDS, &kMoment), u"4:07");
  EXPECT_EQ(TimeText(TIME_NOMINUTESORSECONDS, &kMoment), u"4 PM");
}

TEST(DateTimeFormat, PicturesAreReadFieldByField) {
  LocaleEnvironment environment(nullptr, nullptr, "de_DE");
  struct Case {
    LPCWSTR picture;
    std::u16string date;
  };
  // A single letter gives no leading zero and a doubled one does, while y and yy both give the
  // two-digit year. Text in quotes is copied, two quotes inside it give one, and a quote that is
  // not closed runs to the end of the picture, so yyyy'open gives 2026open.
  for (const Case& c : {Case{u"d.M.y", u"5.3.26"}, Case{u"dd.MM.yy", u"05.03.26"},
                        Case{u"ddd, d. MMM yyyy", u"Do., 5. März 2026"},
                        Case{u"dddd', der 'd'.'", u"Donnerstag, der 5."},
                        Case{u"'It''s' yyyy", u"It's 2026"}, Case{u"yyyy'open", u"2026open"}}) {
    // The label is the first four characters of the picture, all ASCII; each picture has at least
    // five, so the range stays inside the string.
    EXPECT_EQ(DateText(0, &kMoment, c.picture), c.date) << std::string(c.picture, c.picture + 4);
  }
  LocaleEnvironment english(nullptr, nullptr, "en_US");
  struct TimeCase {
    DWORD flags;
    LPCWSTR picture;
    std::u16string time;
  };
  // A field that a flag removes takes its separator along: without seconds, hh:mm:ss tt gives
  // 04:07 PM, and without the marker, tt hh:mm gives 04:07 with no space in front. A single t is
  // the marker's first letter, and TIME_FORCE24HOURFORMAT makes even a lowercase h count to 16.
  for (const TimeCase& c :
       {TimeCase{0, u"hh:mm:ss tt", u"04:07:09 PM"}, TimeCase{0, u"H:m:s t", u"16:7:9 P"},
        TimeCase{TIME_NOSECONDS, u"hh:mm:ss tt", u"04:07 PM"},
        TimeCase{TIME_NOMINUTESORSECONDS, u"hh:mm:ss tt", u"04 PM"},
        TimeCase{TIME_NOTIMEMARKER, u"tt hh:mm", u"04:07"},
        TimeCase{TIME_FORCE24HOURFORMAT | TIME_NOTIMEMARKER, u"h:mm tt", u"16:07"}}) {
    EXPECT_EQ(TimeText(c.flags, &kMoment, c.picture), c.time) << c.flags;
  }
}

TEST(DateTimeFormat, UnreadFieldsDoNotMatterAndBadOnesAreRefused) {
  LocaleEnvironment environment(nullptr, nullptr, "de_DE");
  SYSTEMTIME dateWithWildTime = kMoment;
  // Hour 99 does not exist and weekday 0 would be Sunday, yet the date comes out right: the time
  // fields are not checked, and the weekday is worked out from the date, as Donnerstag shows.
  dateWithWildTime.wHour = 99;
  dateWithWildTime.wDayOfWeek = 0;
  EXPECT_EQ(DateText(DATE_LONGDATE, &dateWithWildTime), u"Donnerstag, 5. März 2026");
  SYSTEMTIME timeWithWildDate = kMoment;
  // The other way round, a month 13 does not disturb the time.
  timeWithWildDate.wMonth = 13;
  EXPECT_EQ(TimeText(TIME_NOSECONDS, &timeWithWildDate), u"16:07");

  SYSTEMTIME february30 = kMoment;
  february30.wMonth = 2;
  // The day is held against its month, not just against 31: February 2026 has 28 days.
  february30.wDay = 30;
  SYSTEMTIME minute60 = kMoment;
  minute60.wMinute = 60;
  WCHAR buffer[32];
  struct Refusal {
    const char* what;
    std::function<int()> call;
    DWORD error;
  };
  // Bad values, locales and buffers give ERROR_INVALID_PARAMETER; flags that are unknown or
  // contradict each other give ERROR_INVALID_FLAGS.
  const Refusal refusals[] = {
      {"a day the month lacks",
       [&] { return GetDateFormatW(LOCALE_USER_DEFAULT, 0, &february30, nullptr, buffer, 32); },
       ERROR_INVALID_PARAMETER},
      {"minute 60",
       [&] { return GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &minute60, nullptr, buffer, 32); },
       ERROR_INVALID_PARAMETER},
      {"another locale", [&] { return GetDateFormatW(0x0407, 0, &kMoment, nullptr, buffer, 32); },
       ERROR_INVALID_PARAMETER},
      {"no buffer for a size",
       [&] { return GetDateFormatW(LOCALE_USER_DEFAULT, 0, &kMoment, nullptr, nullptr, 32); },
       ERROR_INVALID_PARAMETER},
      {"a negative size",
       [&] { return GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &kMoment, nullptr, buffer, -1); },
       ERROR_INVALID_PARAMETER},
      {"two forms",
       [&] {
         // Each of the two flags is valid alone; only the pair is refused.
         return GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE | DATE_LONGDATE, &kMoment,
                               nullptr, buffer, 32);
       },
       ERROR_INVALID_FLAGS},
      {"a form with a picture",
       [&] {
         // The picture already settles the form, so a form flag beside it is a contradiction.
         return GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &kMoment, u"d", buffer, 32);
       },
       ERROR_INVALID_FLAGS},
      {"an unknown time flag",
       [&] { return GetTimeFormatW(LOCALE_USER_DEFAULT, 0x100, &kMoment, nullptr, buffer, 32); },
       ERROR_INVALID_FLAGS},
  };
  for (const Refusal& refusal : refusals) {
    // Reset for each row, so that an error left by the row before cannot pass for this one.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(refusal.call(), 0) << refusal.what;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(refusal.error)) << refusal.what;
  }
}

TEST(DateTimeFormat, NoMomentMeansNow) {
  LocaleEnvironment environment(nullptr, nullptr, "de_DE");
  SYSTEMTIME before{};
  // Midnight may pass between the calls, so the clock is read before and after, and today's text
  // may match either reading.
  GetLocalTime(&before);
  std::optional<std::u16string> today = DateText(0, nullptr, u"yyyy-MM-dd");
  SYSTEMTIME after{};
  GetLocalTime(&after);
  ASSERT_TRUE(today.has_value());
  EXPECT_TRUE(*today == DateText(0, &before, u"yyyy-MM-dd") ||
              *today == DateText(0, &after, u"yyyy-MM-dd"));
}

}  // namespace
