// The generator's mixed single/double-byte pages: read from the component's ICU converters and
// written as MixedCodepageTable data. The pair blocks, the long pair texts and the
// from-Unicode blocks are pools shared by all mixed pages, which largely share their
// double-byte sets. Build machine only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "client/programcall/codepages/BlockPool.h"
#include "client/programcall/codepages/IcuPageProbe.h"
#include "client/programcall/codepages/UnicodeIndexReader.h"

namespace programcall::codepages {

class MixedTables {
 public:
  MixedTables();

  // Reads one mixed page; pages are added ascending by CCSID.
  void AddPage(const IcuPageProbe& probe);

  // The pools and the arrays of every page, then the table of tables and
  // AllMixedCodepageTables.
  void Write(std::ostream& out) const;

 private:
  struct Sequence {
    std::u16string text;
    std::uint16_t pair;
  };
  struct Page {
    std::uint32_t ccsid = 0;
    std::string converterName;
    std::array<char16_t, 256> singleBytes{};
    std::array<std::size_t, 256> pairBlockOfLead{};
    char16_t loneLeadCharacter = 0;
    UnicodeIndex index;
    std::vector<Sequence> sequences;
  };

  void ReadSingleBytes(const IcuPageProbe& probe, Page& page) const;
  void ReadLoneLeads(const IcuPageProbe& probe, Page& page) const;
  void ReadPairs(const IcuPageProbe& probe, Page& page);
  char16_t PairEntry(const IcuPageProbe& probe, const Page& page, std::uint8_t lead,
                     std::uint8_t trail);
  char16_t LongTextEntry(std::uint32_t ccsid, const std::u16string& text);
  void ReadSequences(const IcuPageProbe& probe, Page& page) const;
  void WritePage(std::ostream& out, const Page& page) const;

  BlockPool<char16_t> pairBlocks_;
  std::map<std::u16string, std::size_t> longTextIndexes_;
  std::vector<std::u16string> longTexts_;
  BlockPool<std::uint16_t> unicodeBlocks_;
  std::vector<Page> pages_;
};

}  // namespace programcall::codepages
