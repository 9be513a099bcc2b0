// How the host reads the selection of an object list request: the object type ("*PRTF"
// printer files, "*OUTQ" output queues), the library and the object name. A library is a
// name, a generic name ("PRT*", every library whose name begins so), or one of the special
// values "*ALL" (every library), "*LIBL" (the libraries of the library list, in its order)
// and "*CURLIB" (the current library). An object name is a name, a generic name or "*ALL".
// Names follow the host's rules and are matched as the host holds them, upper case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "simhost/store/ObjectQuery.h"

namespace simhost {

struct ObjectSelection {
  enum class Libraries { Named, Generic, All, LibraryList, Current };

  ObjectKind kind = ObjectKind::PrinterFile;
  Libraries libraries = Libraries::LibraryList;
  std::string library;  // Named: the library; Generic: the text before the "*"
  TextMatch name;
};

// 1 to 10 characters: a letter A-Z or $ # @ first, then letters A-Z, digits, $ # @ and _.
bool IsObjectName(std::string_view name);

std::optional<ObjectKind> ParseObjectType(std::string_view type);

// Each answers nothing for a value the host does not take.
std::optional<ObjectSelection::Libraries> ParseLibraryValue(std::string_view library,
                                                            std::string* name);
std::optional<TextMatch> ParseObjectNameValue(std::string_view name);

}  // namespace simhost
