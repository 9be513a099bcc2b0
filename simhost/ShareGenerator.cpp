/*
 * Derives share records from a number and the release of the system given to the constructor,
 * without touching a store. The caller inserts the records, and adds the shared output queue and
 * the directories itself.
 */
#include "simhost/ShareGenerator.h"

#include <cstdio>
#include <string>

namespace simhost {
namespace {

std::string Numbered(const char* prefix, int number) {
  char name[16];
  std::snprintf(name, sizeof name, "%s%07d", prefix, number);
  return name;
}

// Changes ASCII letters only, whatever the locale; GF0000007 gets the path
// /data/generated/gf0000007.
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

ShareGenerator::ShareGenerator(const SystemInfo& system)
    : system_(system), outputQueue_{"QUSRSYS", "GENOUTQ", "Output queue of generated shares"} {}

ShareRecord ShareGenerator::FileShare(int number) const {
  ShareRecord share;
  share.type = DeviceType::File;
  share.name = Numbered("GF", number);
  share.description = "Generated file share " + std::to_string(number);
  share.path = "/data/generated/" + Lower(share.name);
  share.permission = number % 2 == 0 ? 2 : 1;
  // Number 3 gives -1, 4 gives 4, and 100 gives 0.
  share.maximumUsers = number % 3 == 0 ? -1 : number % 100;
  if (system_.release >= kRelease040400) {
    share.textConversion = std::to_string(number % 3);
    // Number 3 has conversion "0" and keeps the default CCSID and extensions; 4 has "1" with CCSID
    // 819, and 5 has "2" with 0.
    if (share.textConversion != "0") {
      share.textConversionCcsid = number % 2 == 0 ? 819 : 0;
      share.extensions = {"TXT", "CSV"};
    }
  }
  return share;
}

ShareRecord ShareGenerator::PrintShare(int number) const {
  ShareRecord share;
  share.type = DeviceType::Print;
  share.name = Numbered("GP", number);
  share.description = "Generated print share " + std::to_string(number);
  share.outputQueue = outputQueue_.name;
  share.outputQueueLibrary = outputQueue_.library;
  share.printType = 1 + number % 4;
  share.printerText = "Generated printer " + std::to_string(number);
  share.printerFile = "QSYSPRT";
  share.printerFileLibrary = "QSYS";
  share.published = system_.release >= kRelease050100 && number % 2 == 1;
  return share;
}

}  // namespace simhost
