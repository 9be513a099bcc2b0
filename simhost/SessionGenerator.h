// Makes the sessions of a populate: users "GU0000001", ... on workstations "GW0000001", ...,
// odd numbers from IPv4 addresses and even ones from IPv6 addresses, with identifiers of their
// own range, open files and start times varied by number.
#pragma once

#include "simhost/store/Session.h"

namespace simhost {

class SessionGenerator {
 public:
  // The session of that number (1 to 9999999).
  static Session Make(int number);
};

}  // namespace simhost
