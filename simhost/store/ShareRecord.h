// One share as the host's store keeps it: a file share (a path in the directory tree) or a
// print share (an output queue). Text is UTF-8; the host lays it out in its own CCSID when it
// lists the share. Fields a kind of share does not use stay at their defaults.
#pragma once

#include <string>
#include <vector>

namespace simhost {

enum class DeviceType : int { File = 0, Print = 1 };

struct ShareRecord {
  std::string name;  // at most 12 host bytes, compared without regard to case
  DeviceType type = DeviceType::File;
  std::string description;  // at most 50 host bytes
  int permission = 1;       // 1 = read-only, 2 = read-write
  int maximumUsers = -1;    // -1 = no limit
  int currentUsers = 0;

  // File shares.
  std::string path;                 // absolute, at most 1024 host bytes
  std::string textConversion = "0";  // "0" off, "1" and "2" the two conversion options
  int textConversionCcsid = 0;       // 0 = the server's default
  std::vector<std::string> extensions;  // at most 100, each at most 46 host bytes

  // Print shares.
  std::string outputQueue;  // queue name and library, at most 10 host bytes each
  std::string outputQueueLibrary;
  int printType = 0;         // 1..4
  std::string printerText;   // the second print-share text, at most 50 host bytes
  std::string printerFile;   // printer file name and library, at most 10 host bytes each
  std::string printerFileLibrary;
  bool published = false;    // the print-share yes/no setting
};

}  // namespace simhost
