/*
 * Turns a date or time picture into a list of field and literal parts, and such a list back into
 * an ICU pattern. ReadPicture splits the text, DropFields may then take fields out of the list,
 * and PatternOfParts feeds what is left to a PatternBuilder. The builder holds literal text back
 * until a field or the end of the pattern follows, so that it can be quoted in one piece.
 */
#include "platform/linux/FormatPicture.h"

#include <iterator>

namespace win32 {
namespace {

constexpr WCHAR kQuote = u'\'';

// Joins text to a literal part that is already last, so two literal parts never stand side by
// side. DropFields relies on this when it looks at just one neighbour.
void AppendLiteral(std::vector<PicturePart>& parts, std::u16string_view text) {
  if (text.empty()) return;
  if (parts.empty() || parts.back().letter != 0) parts.push_back(PicturePart{});
  parts.back().text.append(text);
}

// Reads a quoted run starting after its opening quote; returns the index after its end.
std::size_t ReadQuoted(std::u16string_view picture, std::size_t at,
                       std::vector<PicturePart>& parts) {
  while (at < picture.size()) {
    if (picture[at] != kQuote) {
      AppendLiteral(parts, picture.substr(at, 1));
      ++at;
    } else if (at + 1 < picture.size() && picture[at + 1] == kQuote) {
      AppendLiteral(parts, u"'");
      at += 2;
    } else {
      // A single quote ends the run. For 'o''c' the reader starts at 1, collects o'c and returns
      // 6, the index after the closing quote.
      return at + 1;
    }
  }
  return at;
}

bool IsLiteral(const PicturePart& part) { return part.letter == 0; }

}  // namespace

std::vector<PicturePart> ReadPicture(std::u16string_view picture, std::u16string_view letters) {
  std::vector<PicturePart> parts;
  std::size_t at = 0;
  while (at < picture.size()) {
    const WCHAR c = picture[at];
    if (c == kQuote) {
      // Has to be tested before a quoted run is opened: '' would otherwise read as an empty run
      // and the quote would be lost.
      if (at + 1 < picture.size() && picture[at + 1] == kQuote) {
        AppendLiteral(parts, u"'");
        at += 2;
      } else {
        at = ReadQuoted(picture, at + 1, parts);
      }
    } else if (letters.find(c) != std::u16string_view::npos) {
      std::size_t end = at;
      while (end < picture.size() && picture[end] == c) ++end;
      parts.push_back(PicturePart{c, static_cast<int>(end - at), {}});
      at = end;
    } else {
      AppendLiteral(parts, picture.substr(at, 1));
      ++at;
    }
  }
  return parts;
}

void DropFields(std::vector<PicturePart>& parts, WCHAR letter) {
  for (std::size_t index = 0; index < parts.size();) {
    if (parts[index].letter != letter) {
      ++index;
      continue;
    }
    auto first = parts.begin() + static_cast<std::ptrdiff_t>(index);
    auto last = std::next(first);
    if (index > 0 && IsLiteral(parts[index - 1])) {
      --first;
    } else if (index == 0 && last != parts.end() && IsLiteral(*last)) {
      ++last;
    }
    // Erasing moves the later parts down to where the erased range began, so the scan goes on from
    // there. In hh:mm:ss the field ss is part 4 and its colon part 3; both go and the index
    // becomes 3.
    index = static_cast<std::size_t>(first - parts.begin());
    parts.erase(first, last);
  }
}

void PatternBuilder::AddField(const icu::UnicodeString& letters) {
  FlushLiteral();
  pattern_.append(letters);
}

void PatternBuilder::AddField(WCHAR letter, int count) {
  FlushLiteral();
  for (int index = 0; index < count; ++index) pattern_.append(letter);
}

void PatternBuilder::AddLiteral(std::u16string_view text) { literal_.append(text); }

icu::UnicodeString PatternBuilder::Pattern() const {
  // Flushing a copy leaves the pending literal open in this builder, so literal text added later
  // still joins it inside the same quotes.
  PatternBuilder copy = *this;
  copy.FlushLiteral();
  return copy.pattern_;
}

void PatternBuilder::FlushLiteral() {
  if (literal_.empty()) return;
  pattern_.append(kQuote);
  for (WCHAR c : literal_) {
    // A quote inside quoted text is written twice: o'clock becomes 'o''clock'.
    if (c == kQuote) pattern_.append(kQuote);
    pattern_.append(c);
  }
  pattern_.append(kQuote);
  literal_.clear();
}

icu::UnicodeString PatternOfParts(const std::vector<PicturePart>& parts) {
  PatternBuilder builder;
  for (const PicturePart& part : parts) {
    if (part.letter == 0) {
      builder.AddLiteral(part.text);
    } else {
      builder.AddField(part.letter, part.count);
    }
  }
  return builder.Pattern();
}

}  // namespace win32
