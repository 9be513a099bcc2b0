// What the host's object catalog is asked for: the objects of one kind whose library and name
// match, optionally only those in the libraries of the system's library list. Matching is
// exact, as the host holds names (upper case); a prefix match stands for a generic name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace simhost {

enum class ObjectKind { PrinterFile, OutputQueue };

struct TextMatch {
  enum class Kind { Any, Exact, Prefix };
  Kind kind = Kind::Any;
  std::string text;  // the name, or the prefix of a generic name
};

struct ObjectQuery {
  ObjectKind kind = ObjectKind::PrinterFile;
  TextMatch library;
  // Only objects of the libraries in the library list, ordered as the list orders them.
  bool libraryList = false;
  TextMatch name;
};

// One object as a list shows it.
struct ListedObject {
  std::string library;
  std::string name;
  std::string description;
};

// A page of an object list, with the count of every object the query selects.
struct ObjectPage {
  std::int64_t total = 0;
  std::vector<ListedObject> objects;
  bool libraryFound = true;
};

}  // namespace simhost
