/*
 * Decides from the characters of a text whether it needs direction marks at its ends. The ANSI
 * code page picks a pair of range tables, one for each direction, and a character found in neither
 * table counts as having no direction. One right-to-left character anywhere returns the text as it
 * came; otherwise the first and last characters are tested separately.
 */
#include "module/dialogs/LeftToRightMarks.h"

#include <algorithm>
#include <span>

#include "client/core/CoreRightToLeft.h"
#include "platform/win32/CodePages.h"

namespace {

struct CharacterRange {
  WCHAR first;
  WCHAR last;
};

constexpr WCHAR kLeftToRightMark = 0x200E;
constexpr UINT kArabicCodePage = 1256;

// U+001A, the substitute character, stands for a character the code page could not hold; it
// is counted as right-to-left so that such a text is left alone.
constexpr CharacterRange kArabicRightToLeft[] = {
    {0x067E, 0x067E}, {0x0686, 0x0686}, {0x0698, 0x0698}, {0x06AF, 0x06AF}, {0x001A, 0x001A},
    {0x0621, 0x0636}, {0x00D7, 0x00D7}, {0x0637, 0x063A}, {0x0640, 0x0652}, {0x200F, 0x200F}};
constexpr CharacterRange kArabicLeftToRight[] = {
    {_T('A'), _T('Z')},     {_T('a'), _T('z')},     {0x0192, 0x0192}, {0x0152, 0x0153}, {0x00E2, 0x00E2},
    {0x00E7, 0x00EB}, {0x00EE, 0x00EF}, {0x00F4, 0x00F4}, {0x00F9, 0x00F9}, {0x00FB, 0x00FC},
    {0x200E, 0x200E}};
constexpr CharacterRange kHebrewRightToLeft[] = {
    {0x05B0, 0x05B9}, {0x001A, 0x001A}, {0x05BB, 0x05BD}, {0x05C1, 0x05C2},
    {0x05D0, 0x05EA}, {0x200F, 0x200F}};
constexpr CharacterRange kHebrewLeftToRight[] = {
    {_T('A'), _T('Z')}, {_T('a'), _T('z')}, {0x0192, 0x0192}, {0x200E, 0x200E}};

struct CharacterSets {
  std::span<const CharacterRange> rightToLeft;
  std::span<const CharacterRange> leftToRight;
};

CharacterSets SetsOfCodePage(UINT codePage) {
  if (codePage == kArabicCodePage) return {kArabicRightToLeft, kArabicLeftToRight};
  return {kHebrewRightToLeft, kHebrewLeftToRight};
}

// Both ends of a range belong to it, so a single character is written as a range with equal ends.
bool IsIn(std::span<const CharacterRange> set, WCHAR c) {
  return std::any_of(set.begin(), set.end(), [c](const CharacterRange& range) {
    return c >= range.first && c <= range.last;
  });
}

bool IsOfNeitherDirection(const CharacterSets& sets, WCHAR c) {
  return !IsIn(sets.rightToLeft, c) && !IsIn(sets.leftToRight, c);
}

bool HoldsRightToLeft(const CharacterSets& sets, const CString& text) {
  for (int index = 0; index < text.GetLength(); ++index) {
    if (IsIn(sets.rightToLeft, text[index])) return true;
  }
  return false;
}

}  // namespace

CString applyLeftToRightMarks(const CString& text) {
  if (CoreIsRightToLeft() == 0 || text.IsEmpty()) return text;
  const CharacterSets sets = SetsOfCodePage(GetACP());
  // A mark only ever goes into a text without right-to-left letters, and a mark is none.
  if (HoldsRightToLeft(sets, text)) return text;
  CString marked = text;
  // Both tests read the unmarked text, so the inserted mark cannot shift the last index. With the
  // Hebrew tables "abc 1" gets only a trailing mark, while "5" gets one on each side. The mark
  // itself is in both left-to-right tables, so marking a text again adds nothing.
  if (IsOfNeitherDirection(sets, text[0])) marked.Insert(0, kLeftToRightMark);
  if (IsOfNeitherDirection(sets, text[text.GetLength() - 1])) marked += kLeftToRightMark;
  return marked;
}
