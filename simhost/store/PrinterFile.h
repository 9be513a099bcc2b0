// A printer file of a host system, in a library; a print share may name one.
#pragma once

#include <string>

namespace simhost {

struct PrinterFile {
  std::string library;  // at most 10 characters
  std::string name;     // at most 10 characters
  std::string description;
};

}  // namespace simhost
