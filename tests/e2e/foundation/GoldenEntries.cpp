#include "tests/e2e/foundation/GoldenEntries.h"

#include <cstdio>

namespace foundation {
namespace {

using hostbytes::Be32;
using hostbytes::Bytes;
using hostbytes::Ebcdic;
using hostbytes::Join;

Bytes Blank(std::size_t length) { return Ebcdic("", length); }

// ZLSL0200 fields 0 to 25, which ZLSL0201 repeats before its own.
Bytes ServerInformationFields() {
  return Join({
      Be32(1),                           // 0 server state: the file server runs
      Be32(1800),                        // 1 idle timeout in seconds
      Be32(1),                           // 2 file shares
      Be32(1),                           // 3 print shares
      Be32(0),                           // 4 sessions
      Be32(0), Be32(0), Be32(0), Be32(0),
      Be32(0), Be32(0), Be32(0),         // 5-11 reserved
      Ebcdic("GOLDDOM", 10),             // 12 domain name
      Ebcdic("GOLDDOM", 10),             // 13 pending domain name
      Ebcdic("GOLDSRV", 15),             // 14 server name
      Ebcdic("GOLDSRV", 15),             // 15 pending server name
      Blank(15), Blank(15),              // 16, 17 name server addresses
      Ebcdic("Golden server", 50),       // 18 description
      Ebcdic("Golden server", 50),       // 19 pending description
      Blank(15), Blank(15), Blank(15), Blank(15),  // 20-23 reserved
      Blank(224),                        // 24 scope
      Blank(224),                        // 25 pending scope
  });
}

}  // namespace

Bytes GoldenShareEntry() {
  return Join({
      Be32(164),                         // 0 entry length: the fixed fields, no path follows
      Ebcdic("GOLDP", 12),               // 1 share name
      Be32(1),                           // 2 device type: print share
      Be32(0),                           // 3 permission: none for a print share
      Be32(-1),                          // 4 maximum users: no limit
      Be32(0),                           // 5 current users
      Be32(3),                           // 6 print type
      Be32(164),                         // 7 displacement of the path name: after field 11
      Be32(0),                           // 8 length of the path name: a print share has none
      Ebcdic("GOLDQ", 10),               // 9 qualified output queue: the queue...
      Ebcdic("GOLDLIB", 10),             //   ...and its library
      Ebcdic("Golden printer", 50),      // 10 second print-share text
      Ebcdic("Golden print share", 50),  // 11 text description
  });
}

Bytes GoldenExtendedShareEntry() {
  return Join({
      Be32(308),                         // 0 entry length: 305 bytes rounded up to 4
      Ebcdic("GOLDF", 12),               // 1 share name
      Be32(0),                           // 2 device type: file share
      Be32(2),                           // 3 permission: read-write
      Be32(5),                           // 4 maximum users
      Be32(3),                           // 5 current users
      Be32(0),                           // 6 print type: none for a file share
      Be32(198),                         // 7 displacement of the path name: after field 17
      Be32(7),                           // 8 length of the path name in bytes
      Blank(20),                         // 9 qualified output queue: none
      Blank(50),                         // 10 second print-share text: none
      Ebcdic("Golden file", 50),         // 11 text description
      Blank(20),                         // 12 qualified printer file: none
      Be32(819),                         // 13 text-conversion CCSID
      Be32(205),                         // 14 displacement of the extension entries
      Be32(2),                           // 15 number of extension entries
      Ebcdic("1", 1),                    // 16 text-conversion setting
      Blank(1),                          // 17 print-share yes/no setting: blank for a file share
      Ebcdic("/gold/f"),                 // 19 the path name, at displacement 198
      Be32(3), Ebcdic("txt", 46),        // 21 extension entry 0, at displacement 205
      Be32(2), Ebcdic("md", 46),         //    extension entry 1
      Bytes(3, 0),                       // padding to the entry length
  });
}

Bytes GoldenServerEntry() { return ServerInformationFields(); }

Bytes GoldenExtendedServerEntry() {
  return Join({
      ServerInformationFields(),         // 0-25 as in ZLSL0200
      Ebcdic("1", 1),                    // 26 the server is reached by the system name
      Ebcdic("1", 1),                    // 27 pending value of 26
      Ebcdic("2", 1),                    // 28 network authentication in use
      Ebcdic("2", 1),                    // 29 pending value of 28
      Be32(1800),                        // 30 pending idle timeout
      Be32(0),                           // 31 reserved
  });
}

std::string Difference(std::span<const std::uint8_t> actual,
                       std::span<const std::uint8_t> golden) {
  for (std::size_t i = 0; i < actual.size() && i < golden.size(); ++i) {
    if (actual[i] != golden[i]) {
      char text[96];
      std::snprintf(text, sizeof text, "byte %zu is 0x%02X, the golden entry has 0x%02X", i,
                    actual[i], golden[i]);
      return text;
    }
  }
  if (actual.size() != golden.size()) {
    return std::to_string(actual.size()) + " bytes, the golden entry has " +
           std::to_string(golden.size());
  }
  return {};
}

}  // namespace foundation
