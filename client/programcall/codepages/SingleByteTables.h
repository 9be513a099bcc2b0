// The generator's single-byte pages: read from the component's ICU converter and written as
// CodepageTable data. Build machine only.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "client/programcall/codepages/IcuPageProbe.h"
#include "client/programcall/codepages/UnicodeIndexReader.h"

namespace programcall::codepages {

struct SingleBytePage {
  std::uint32_t ccsid = 0;
  std::string converterName;
  std::array<char16_t, 256> bytesToUnicode{};
  std::vector<std::uint16_t> blocks;
  UnicodeIndex index;
};

SingleBytePage ReadSingleBytePage(const IcuPageProbe& page);

// The arrays of every page, then the table of tables and AllCodepageTables.
void WriteSingleBytePages(std::ostream& out, const std::vector<SingleBytePage>& pages);

}  // namespace programcall::codepages
