// The libraries a system's jobs search: the library list in its order, and the current
// library, which the host searches before the list. An empty current library means the job
// has none; the host then takes QGPL wherever a current library is asked for.
#pragma once

#include <string>
#include <vector>

namespace simhost {

struct LibraryList {
  std::vector<std::string> libraries;  // each at most 10 characters, no repeats
  std::string current;                 // at most 10 characters, or empty

  // The library *CURLIB stands for.
  const std::string& CurrentOrDefault() const;
};

// The list a new system starts with.
LibraryList DefaultLibraryList();

}  // namespace simhost
