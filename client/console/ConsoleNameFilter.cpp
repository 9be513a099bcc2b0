/*
 * Matches a name against a wildcard pattern in one loop without recursion, folding only the
 * letters a-z.
 */
#include "client/console/ConsoleNameFilter.h"

namespace {

WCHAR Folded(WCHAR c) { return c >= _T('a') && c <= _T('z') ? static_cast<WCHAR>(c - _T('a') + _T('A')) : c; }

}  // namespace

bool ConsoleNameMatchesFilter(win32::WideStringView filter, win32::WideStringView name) {
  if (filter.empty()) return true;
  // Greedy matching with one backtrack point: the latest "*" and where its run ended.
  std::size_t f = 0;
  std::size_t n = 0;
  std::size_t star = win32::WideStringView::npos;
  std::size_t resume = 0;
  while (n < name.size()) {
    if (f < filter.size() && (filter[f] == _T('?') || Folded(filter[f]) == Folded(name[n]))) {
      ++f;
      ++n;
    } else if (f < filter.size() && filter[f] == _T('*')) {
      star = f++;
      resume = n;
    } else if (star != win32::WideStringView::npos) {
      // Lets the latest "*" take one more character and retries behind it: "a*c" on "abcc" first
      // ends at the third character, then resumes at the fourth and matches.
      f = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (f < filter.size() && filter[f] == _T('*')) ++f;
  return f == filter.size();
}
