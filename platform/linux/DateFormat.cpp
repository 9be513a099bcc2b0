// GetDateFormatW over ICU: the locale's short, long (ICU's full) and year-month forms, or the
// caller's picture translated field by field.
#include <unicode/datefmt.h>

#include <optional>
#include <string>

#include "platform/linux/DateTimeFormatting.h"
#include "platform/linux/FormatPicture.h"
#include "platform/linux/UserLocale.h"
#include "platform/win32/DateTimeFormat.h"

namespace {

using win32::PicturePart;

constexpr DWORD kDateForms = DATE_SHORTDATE | DATE_LONGDATE | DATE_YEARMONTH;
constexpr std::u16string_view kDateLetters = u"dMyg";

// At most one form, no unknown bit, and neither form nor locale flag beside a picture.
bool AreValidDateFlags(DWORD flags, bool withPicture) {
  if ((flags & ~(kDateForms | win32::kLocaleFlags)) != 0) return false;
  const DWORD form = flags & kDateForms;
  if ((form & (form - 1)) != 0) return false;
  return !withPicture || flags == 0;
}

// The locale's pattern as Windows writes it, a short date with its year in full.
std::optional<icu::UnicodeString> WindowsForm(const std::optional<icu::UnicodeString>& pattern, bool shortDate) {
  if (!pattern) return std::nullopt;
  return win32::AsWindowsWrites(*pattern, shortDate);
}

std::optional<icu::UnicodeString> FormPattern(const icu::Locale& locale, DWORD flags) {
  switch (flags & kDateForms) {
    case DATE_LONGDATE:
      return WindowsForm(win32::DateStylePattern(locale, icu::DateFormat::kFull), false);
    case DATE_YEARMONTH:
      return WindowsForm(win32::SkeletonPattern(locale, u"yMMMM"), false);
    default:
      return WindowsForm(win32::DateStylePattern(locale, icu::DateFormat::kShort), true);
  }
}

std::u16string Decimal(int value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// One field into the pattern: names by ICU, numbers in the picture's own widths. A one-letter
// year (the year in its century without a leading zero) has no ICU letter and is written out.
void AddField(win32::PatternBuilder& pattern, const PicturePart& part, const SYSTEMTIME& date) {
  const bool longer = part.count >= 4;
  switch (part.letter) {
    case u'd':
      if (part.count <= 2) {
        pattern.AddField(u'd', part.count);
      } else {
        pattern.AddField(u'E', longer ? 4 : 3);
      }
      return;
    case u'M':
      pattern.AddField(u'M', longer ? 4 : part.count);
      return;
    case u'y':
      if (part.count == 1) {
        pattern.AddLiteral(Decimal(date.wYear % 100));
      } else {
        pattern.AddField(u'y', part.count == 2 ? 2 : 4);
      }
      return;
    default:  // g, gg
      pattern.AddField(u'G', 1);
  }
}

icu::UnicodeString PicturePattern(const std::vector<PicturePart>& parts, const SYSTEMTIME& date) {
  win32::PatternBuilder pattern;
  for (const PicturePart& part : parts) {
    if (part.letter == 0) {
      pattern.AddLiteral(part.text);
    } else {
      AddField(pattern, part, date);
    }
  }
  return pattern.Pattern();
}

}  // namespace

int GetDateFormatW(LCID locale, DWORD flags, const SYSTEMTIME* date, LPCWSTR picture,
                   LPWSTR buffer, int size) {
  if (!win32::IsUserLocale(locale) || size < 0 || (size > 0 && buffer == nullptr)) {
    return win32::FormatFailure(ERROR_INVALID_PARAMETER);
  }
  if (!AreValidDateFlags(flags, picture != nullptr)) return win32::FormatFailure(ERROR_INVALID_FLAGS);
  const SYSTEMTIME given = win32::MomentOrNow(date);
  if (!win32::IsValidDate(given)) return win32::FormatFailure(ERROR_INVALID_PARAMETER);
  const SYSTEMTIME moment = win32::DateOnly(given);

  const icu::Locale userLocale = win32::UserTimeLocale();
  std::optional<icu::UnicodeString> pattern =
      picture != nullptr ? PicturePattern(win32::ReadPicture(picture, kDateLetters), moment)
                         : FormPattern(userLocale, flags);
  std::optional<icu::UnicodeString> text;
  if (pattern) text = win32::FormatMoment(userLocale, *pattern, moment);
  if (!text) return win32::FormatFailure(ERROR_INVALID_PARAMETER);
  return win32::CopyFormattedText(*text, buffer, size);
}
