// The pictures callers give GetDateFormatW and GetTimeFormatW ("dddd, d. MMMM yyyy",
// "hh':'mm tt"): read into runs of one picture letter and runs of literal text, and written
// back as an ICU pattern in which every literal is quoted.
//
// Reading (ICU reads its own patterns the same way): a run of one letter of `letters` is a field; text between single quotes is literal
// ('' inside or outside quotes stands for one quote, and a quote left open runs to the end);
// every other character is literal as well.
#pragma once

#include <unicode/unistr.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/WinTypes.h"

namespace win32 {

struct PicturePart {
  WCHAR letter = 0;    // the field's letter; 0 for literal text
  int count = 0;       // how often the letter stands in its run
  std::u16string text; // the literal text
};

std::vector<PicturePart> ReadPicture(std::u16string_view picture, std::u16string_view letters);

// Takes the fields of `letter` out, each with the literal text before it, or, for a field that
// begins the picture, with the literal text after it (so "hh:mm:ss" loses ":ss" and
// "tt hh:mm" loses "tt ").
void DropFields(std::vector<PicturePart>& parts, WCHAR letter);

// Writes an ICU pattern from fields and literal text; literal runs that meet are quoted as one,
// since two quoted runs side by side would read as one holding a quote.
class PatternBuilder {
 public:
  void AddField(const icu::UnicodeString& letters);
  void AddField(WCHAR letter, int count);
  void AddLiteral(std::u16string_view text);
  // The pattern written so far.
  icu::UnicodeString Pattern() const;

 private:
  void FlushLiteral();

  icu::UnicodeString pattern_;
  std::u16string literal_;
};

// The pattern of the parts as they stand: each field its letter, each literal quoted. For
// parts read from an ICU pattern (with every ASCII letter a field letter) after fields were
// dropped.
icu::UnicodeString PatternOfParts(const std::vector<PicturePart>& parts);

// The letters ICU reads as fields.
inline constexpr std::u16string_view kIcuPatternLetters =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace win32
