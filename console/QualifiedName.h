// A host object's name with its library, as people write it: LIBRARY/NAME.
#pragma once

#include <optional>
#include <string>

#include "platform/afx/CString.h"

struct QualifiedName {
  std::string library;
  std::string name;

  // LIBRARY/NAME; only the part given when the other is empty; empty when both are.
  std::string Written() const;
};

// The two parts without their surrounding blanks, as fields padded with blanks hold them.
QualifiedName QualifiedNameWithoutBlanks(const std::string& library, const std::string& name);

// Reads LIBRARY/NAME: one slash between the two parts, each part up to the slash without its
// surrounding blanks. A part may be empty (what the pages say of that is theirs to say);
// nothing when the text has no slash or more than one.
std::optional<QualifiedName> ReadQualifiedName(const std::string& text);

// The name and library as the host lists a qualified object: the name in its first 10
// characters, the library after them, each blank-padded.
QualifiedName QualifiedNameFromHost(const CString& text);
