// The generated single-byte code page tables: one for every single-byte CCSID the component
// knows and for no other. How each table converts is held to ICU through the Windows build's
// host code pages, which pass single-byte text straight to these tables
// (WindowsHostCodepageTest.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "client/programcall/HostCodepage.h"
#include "client/programcall/codepages/CodepageTable.h"
#include "client/programcall/codepages/IcuPageProbe.h"

namespace {

using programcall::HostCodepage;
using programcall::codepages::CodepageTable;
using programcall::codepages::FindCodepageTable;
using programcall::codepages::IcuPageProbe;

// A converter ICU cannot open throws, and fails the test with its CCSID.
std::vector<std::uint32_t> SingleByteCcsids() {
  std::vector<std::uint32_t> ccsids;
  for (std::uint32_t ccsid : HostCodepage::KnownCcsids()) {
    if (IcuPageProbe(ccsid).MaxCharSize() == 1) ccsids.push_back(ccsid);
  }
  return ccsids;
}

TEST(CodepageTables, ExistForEverySingleByteCcsidTheComponentKnowsAndNoOther) {
  const std::vector<std::uint32_t> singleByte = SingleByteCcsids();
  ASSERT_GT(singleByte.size(), 30u);
  for (std::uint32_t ccsid : HostCodepage::KnownCcsids()) {
    const bool expected = std::find(singleByte.begin(), singleByte.end(), ccsid) != singleByte.end();
    const CodepageTable* table = FindCodepageTable(ccsid);
    EXPECT_EQ(table != nullptr, expected) << "CCSID " << ccsid;
    if (table != nullptr) {
      EXPECT_EQ(table->ccsid, ccsid);
    }
  }
  for (const CodepageTable& table : programcall::codepages::AllCodepageTables()) {
    EXPECT_TRUE(HostCodepage::IsKnown(table.ccsid)) << "a table for unknown CCSID " << table.ccsid;
  }
  EXPECT_EQ(FindCodepageTable(0), nullptr);
  EXPECT_EQ(FindCodepageTable(1208), nullptr);  // UTF-8 needs no table
}

}  // namespace
