/*
 * Walks texts unit by unit up to the null, with the bounded length also serving the copy.
 */
#include "platform/afx/WideText.h"

SIZE_T WideLength(LPCWSTR text) {
  if (text == nullptr) return 0;
  SIZE_T length = 0;
  while (text[length] != 0) ++length;
  return length;
}

SIZE_T WideLengthBounded(LPCWSTR text, SIZE_T maxChars) {
  if (text == nullptr) return 0;
  SIZE_T length = 0;
  while (length < maxChars && text[length] != 0) ++length;
  return length;
}

bool WideCopy(LPWSTR dest, SIZE_T destChars, LPCWSTR src) {
  if (dest == nullptr || destChars == 0) return WideLength(src) == 0;
  // Reading stops after destChars units. With room for 4, "abc" measures 3 and fits; "abcd"
  // measures 4, so "abc" is stored and false returned.
  SIZE_T length = WideLengthBounded(src, destChars);
  bool fits = length < destChars;
  if (!fits) length = destChars - 1;
  for (SIZE_T i = 0; i < length; ++i) dest[i] = src[i];
  dest[length] = 0;
  return fits;
}

int WideCompare(LPCWSTR a, LPCWSTR b) {
  static const WCHAR empty[] = {0};
  if (a == nullptr) a = empty;
  if (b == nullptr) b = empty;
  // Testing `a` alone suffices, since equal units end together.
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  return static_cast<int>(*a) - static_cast<int>(*b);
}
