/*
 * Reads and writes LIBRARY/NAME pairs, taking them from typed text, from two separate fields or
 * from the host's fixed-width form, with surrounding blanks removed in each case.
 */
#include "console/QualifiedName.h"

namespace {

constexpr int kObjectNameChars = 10;

std::string WithoutBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Empty or all-blank text has no first character to cut from; without this return, substr would
  // throw.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string QualifiedName::Written() const {
  // The slash is written only between two parts, so a lone name stays "NAME".
  if (library.empty() || name.empty()) return library + name;
  return library + "/" + name;
}

QualifiedName QualifiedNameWithoutBlanks(const std::string& library, const std::string& name) {
  return QualifiedName{WithoutBlanks(library), WithoutBlanks(name)};
}

std::optional<QualifiedName> ReadQualifiedName(const std::string& text) {
  const std::size_t slash = text.find('/');
  // Exactly one slash is required: "A/B" is read, "A" and "A/B/C" are not. Either side may be
  // empty.
  if (slash == std::string::npos || text.find('/', slash + 1) != std::string::npos) {
    return std::nullopt;
  }
  return QualifiedNameWithoutBlanks(text.substr(0, slash), text.substr(slash + 1));
}

// The name comes first, padded to ten characters, and the library follows: "PRT1", six blanks and
// "MYLIB" give MYLIB/PRT1.
QualifiedName QualifiedNameFromHost(const CString& text) {
  return QualifiedNameWithoutBlanks(text.Mid(kObjectNameChars).ToUtf8(),
                                   text.Left(kObjectNameChars).ToUtf8());
}
