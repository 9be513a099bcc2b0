// Build-time generator of the conversion tables: asks, for every CCSID the program-call
// component knows, the ICU converter the component uses how it converts each byte and each
// character, and writes the single-byte and the mixed EBCDIC pages as constant tables in one
// C++ source. The Unicode CCSIDs need no table.
//
// Usage: generate-codepage-tables OUTPUT.cpp
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/programcall/HostCodepage.h"
#include "client/programcall/codepages/IcuPageProbe.h"
#include "client/programcall/codepages/MixedTables.h"
#include "client/programcall/codepages/SingleByteTables.h"

namespace {

using programcall::HostCodepage;
using programcall::codepages::IcuPageProbe;
using programcall::codepages::MixedTables;
using programcall::codepages::SingleBytePage;

struct Tables {
  std::vector<SingleBytePage> singleByte;
  MixedTables mixed;
  std::vector<std::string> withoutTable;
};

Tables ReadTables() {
  Tables tables;
  for (std::uint32_t ccsid : HostCodepage::KnownCcsids()) {
    const IcuPageProbe probe(ccsid);
    if (probe.MaxCharSize() == 1) {
      tables.singleByte.push_back(programcall::codepages::ReadSingleBytePage(probe));
    } else if (probe.IsMixedEbcdic()) {
      tables.mixed.AddPage(probe);
    } else {
      // The other multi-byte CCSIDs are the Unicode forms, converted without tables.
      tables.withoutTable.push_back(std::to_string(ccsid) + " (" + probe.converterName() + ")");
    }
  }
  if (tables.singleByte.empty()) throw std::runtime_error("no single-byte CCSID to write");
  return tables;
}

void WriteSource(std::ostream& out, const Tables& tables) {
  out << "// Generated at build time by generate-codepage-tables from the ICU converters of the\n"
         "// program-call component. Do not edit: the build writes it anew.\n";
  for (const std::string& ccsid : tables.withoutTable) {
    out << "// CCSID " << ccsid << " has no table: it is a Unicode form.\n";
  }
  out << "#include <array>\n#include <cstdint>\n#include <string_view>\n\n"
         "#include \"client/programcall/codepages/CodepageTable.h\"\n"
         "#include \"client/programcall/codepages/MixedCodepageTable.h\"\n\n"
         "namespace programcall::codepages {\n\n";
  programcall::codepages::WriteSingleBytePages(out, tables.singleByte);
  tables.mixed.Write(out);
  out << "}  // namespace programcall::codepages\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  try {
    std::ostringstream source;
    WriteSource(source, ReadTables());
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << source.str();
    file.close();
    if (!file) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "generate-codepage-tables: %s\n", failure.what());
    return 1;
  }
  return 0;
}
