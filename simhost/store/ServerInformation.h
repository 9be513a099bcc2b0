// What the host tells about its SMB server (formats ZLSL0200 and ZLSL0201), and a change of
// some of those fields. Text is UTF-8.
#pragma once

#include <optional>
#include <string>

namespace simhost {

struct ServerInformation {
  std::string serverName;         // at most 15 host bytes, "DEMOSRV"
  std::string domainName;         // at most 10 host bytes
  std::string description;        // at most 50 host bytes
  bool reachedBySystemName = false;    // PCs reach the server by the system's own name
  std::string networkAuthentication = "0";  // "0" off, "1" and "2" the two forms in use
  bool fileServerRunning = true;
  int idleTimeoutSeconds = 3600;
};

struct ServerInformationChange {
  std::optional<std::string> serverName;
  std::optional<std::string> domainName;
  std::optional<std::string> description;
  std::optional<bool> reachedBySystemName;
  std::optional<std::string> networkAuthentication;
  std::optional<int> idleTimeoutSeconds;
};

}  // namespace simhost
