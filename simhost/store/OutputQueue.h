// An output queue of a host system, in a library; print shares serve one each.
#pragma once

#include <string>

namespace simhost {

struct OutputQueue {
  std::string library;  // at most 10 characters
  std::string name;     // at most 10 characters
  std::string description;
};

}  // namespace simhost
