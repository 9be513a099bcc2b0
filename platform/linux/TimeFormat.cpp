// GetTimeFormatW over ICU: the locale's hour, minute and second form for the fields the flags
// keep, or the caller's picture with the same fields taken out.
#include <optional>

#include "platform/linux/DateTimeFormatting.h"
#include "platform/linux/FormatPicture.h"
#include "platform/linux/UserLocale.h"
#include "platform/win32/DateTimeFormat.h"

namespace {

using win32::PicturePart;

constexpr DWORD kTimeFlags =
    TIME_NOMINUTESORSECONDS | TIME_NOSECONDS | TIME_NOTIMEMARKER | TIME_FORCE24HOURFORMAT;
constexpr std::u16string_view kTimeLetters = u"hHmst";

bool AreValidTimeFlags(DWORD flags, bool withPicture) {
  if ((flags & ~(kTimeFlags | win32::kLocaleFlags)) != 0) return false;
  return !withPicture || (flags & win32::kLocaleFlags) == 0;
}

// The ICU skeleton of the fields the flags keep: 'j' is the hour as the locale writes it, with
// its marker, 'H' the hour of 24.
std::u16string Skeleton(DWORD flags) {
  std::u16string skeleton = (flags & TIME_FORCE24HOURFORMAT) != 0 ? u"H" : u"j";
  if ((flags & TIME_NOMINUTESORSECONDS) == 0) skeleton += u"mm";
  if ((flags & (TIME_NOMINUTESORSECONDS | TIME_NOSECONDS)) == 0) skeleton += u"ss";
  return skeleton;
}

// The locale's pattern less its markers (a, and the day periods b and B), which ICU's
// skeletons cannot leave out while keeping the locale's 12 hours.
icu::UnicodeString WithoutMarkers(const icu::UnicodeString& pattern) {
  std::vector<PicturePart> parts = win32::ReadPicture(
      std::u16string_view(pattern.getBuffer(), static_cast<std::size_t>(pattern.length())),
      win32::kIcuPatternLetters);
  for (WCHAR marker : {u'a', u'b', u'B'}) win32::DropFields(parts, marker);
  return win32::PatternOfParts(parts);
}

std::optional<icu::UnicodeString> LocalePattern(const icu::Locale& locale, DWORD flags) {
  std::optional<icu::UnicodeString> pattern = win32::SkeletonPattern(locale, Skeleton(flags));
  if (pattern && (flags & TIME_NOTIMEMARKER) != 0) pattern = WithoutMarkers(*pattern);
  if (pattern) pattern = win32::AsWindowsWrites(*pattern, false);
  return pattern;
}

void ApplyFlags(std::vector<PicturePart>& parts, DWORD flags) {
  if ((flags & TIME_NOMINUTESORSECONDS) != 0) win32::DropFields(parts, u'm');
  if ((flags & (TIME_NOMINUTESORSECONDS | TIME_NOSECONDS)) != 0) win32::DropFields(parts, u's');
  if ((flags & TIME_NOTIMEMARKER) != 0) win32::DropFields(parts, u't');
  if ((flags & TIME_FORCE24HOURFORMAT) != 0) {
    for (PicturePart& part : parts) {
      if (part.letter == u'h') part.letter = u'H';
    }
  }
}

// The marker's first character, which a single t stands for; ICU has no letter for it.
std::u16string MarkerInitial(const icu::Locale& locale, const SYSTEMTIME& time) {
  std::optional<icu::UnicodeString> marker = win32::FormatMoment(locale, u"a", time);
  if (!marker || marker->isEmpty()) return {};
  return std::u16string(1, static_cast<char16_t>(marker->charAt(0)));
}

// h, H, m and s mean in ICU what they mean here, one letter or two; tt is ICU's a.
icu::UnicodeString PicturePattern(const std::vector<PicturePart>& parts,
                                  const icu::Locale& locale, const SYSTEMTIME& time) {
  win32::PatternBuilder pattern;
  for (const PicturePart& part : parts) {
    if (part.letter == 0) {
      pattern.AddLiteral(part.text);
    } else if (part.letter == u't' && part.count == 1) {
      pattern.AddLiteral(MarkerInitial(locale, time));
    } else {
      pattern.AddField(part.letter == u't' ? u'a' : part.letter, part.count == 1 ? 1 : 2);
    }
  }
  return pattern.Pattern();
}

}  // namespace

int GetTimeFormatW(LCID locale, DWORD flags, const SYSTEMTIME* time, LPCWSTR picture,
                   LPWSTR buffer, int size) {
  if (!win32::IsUserLocale(locale) || size < 0 || (size > 0 && buffer == nullptr)) {
    return win32::FormatFailure(ERROR_INVALID_PARAMETER);
  }
  if (!AreValidTimeFlags(flags, picture != nullptr)) return win32::FormatFailure(ERROR_INVALID_FLAGS);
  const SYSTEMTIME given = win32::MomentOrNow(time);
  if (!win32::IsValidTime(given)) return win32::FormatFailure(ERROR_INVALID_PARAMETER);
  const SYSTEMTIME moment = win32::TimeOnly(given);

  const icu::Locale userLocale = win32::UserTimeLocale();
  std::optional<icu::UnicodeString> pattern;
  if (picture != nullptr) {
    std::vector<PicturePart> parts = win32::ReadPicture(picture, kTimeLetters);
    ApplyFlags(parts, flags);
    pattern = PicturePattern(parts, userLocale, moment);
  } else {
    pattern = LocalePattern(userLocale, flags);
  }
  std::optional<icu::UnicodeString> text;
  if (pattern) text = win32::FormatMoment(userLocale, *pattern, moment);
  if (!text) return win32::FormatFailure(ERROR_INVALID_PARAMETER);
  return win32::CopyFormattedText(*text, buffer, size);
}
