// The generated single-byte code page tables: one for every single-byte CCSID the component
// knows and for no other. How each table converts is held to ICU through the Windows build's
// host code pages, which pass single-byte text straight to these tables
// (WindowsHostCodepageTest.cpp).
#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "client/programcall/HostCodepage.h"
#include "client/programcall/codepages/CodepageTable.h"

namespace {

using programcall::HostCodepage;
using programcall::codepages::CodepageTable;
using programcall::codepages::FindCodepageTable;

// False as well for a CCSID whose converter ICU cannot open, which the test reports.
bool IcuConverterIsSingleByte(std::uint32_t ccsid) {
  UErrorCode status = U_ZERO_ERROR;
  UConverter* converter = ucnv_open(HostCodepage::ConverterName(ccsid), &status);
  if (U_FAILURE(status)) ADD_FAILURE() << "ICU cannot open the converter of CCSID " << ccsid;
  const bool singleByte = U_SUCCESS(status) && ucnv_getMaxCharSize(converter) == 1;
  ucnv_close(converter);
  return singleByte;
}

std::vector<std::uint32_t> SingleByteCcsids() {
  std::vector<std::uint32_t> ccsids;
  for (std::uint32_t ccsid : HostCodepage::KnownCcsids()) {
    if (IcuConverterIsSingleByte(ccsid)) ccsids.push_back(ccsid);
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
