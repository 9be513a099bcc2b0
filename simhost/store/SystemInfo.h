// One host system the simulated host serves: its name (upper case, as the host knows it), its
// release, which gates parameters and formats, and the CCSID of its host text.
#pragma once

#include <string>

#include "simhost/store/HostRelease.h"

namespace simhost {

struct SystemInfo {
  std::string name;
  HostRelease release = HostRelease::Of(6, 1, 0);
  int ccsid = 37;
};

}  // namespace simhost
