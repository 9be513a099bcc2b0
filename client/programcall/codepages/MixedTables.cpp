/*
 * Reads mixed pages through a probe and writes them as C++ constants. AddPage collects one page at
 * a time, while pair blocks, from-Unicode blocks and long pair texts go into pools that the pages
 * share. Write prints the pools first and then the pages, whose arrays hold indexes into them.
 * Reading throws when ICU converts in a way the table layout cannot express, rather than storing
 * an entry that would convert differently.
 */
#include "client/programcall/codepages/MixedTables.h"

#include <algorithm>
#include <optional>

#include "client/programcall/codepages/MixedCodepageTable.h"
#include "client/programcall/codepages/SourceWriter.h"

namespace programcall::codepages {
namespace {

using Table = MixedCodepageTable;
using Bytes = std::vector<std::uint8_t>;

bool IsShift(std::uint8_t byte) { return byte == Table::kShiftOut || byte == Table::kShiftIn; }

// The pair (lead << 8 | trail) of bytes that shift out, write one pair and shift in; nothing
// for other bytes.
std::optional<std::uint16_t> ShiftedPair(const Bytes& bytes) {
  if (bytes.size() != 4 || bytes[0] != Table::kShiftOut || bytes[3] != Table::kShiftIn) {
    return std::nullopt;
  }
  // For example, 0E 41 5A 0F gives 0x415A.
  return static_cast<std::uint16_t>(bytes[1] << 8 | bytes[2]);
}

// The entry of what a character encodes to on its own: a byte, a pair (ICU shifts out before
// it and in after it), kIgnored for nothing, or kNoForm.
std::uint16_t EntryOf(const IcuPageProbe& probe, char32_t codePoint) {
  const std::optional<std::string> written = probe.EncodeStopping(lookup::Utf16Of(codePoint));
  if (!written) return Table::kNoForm;
  const Bytes bytes(written->begin(), written->end());
  // ICU took the character but wrote no bytes, which Encode must skip; a missing value above makes
  // Encode fail instead.
  if (bytes.empty()) return Table::kIgnored;
  if (bytes.size() == 1 && !IsShift(bytes[0])) return bytes[0];
  const std::uint16_t pair = ShiftedPair(bytes).value_or(0);
  // The zero from value_or lands in this check, so bytes that are not one shifted pair fail here
  // too. A real pair below 0x100 would be read back as a single byte, and 0xFFFE would be taken
  // for kIgnored.
  if (pair < 0x100 || pair >= Table::kIgnored) {
    throw PageFailure(probe.ccsid(), "a character encodes to " + std::to_string(bytes.size()) +
                                         " bytes that are not one shifted pair");
  }
  return pair;
}

}  // namespace

// Each pool is given the entry that means "nothing here" to its own lookup: kLoneLead makes
// PairText return an empty text, and kNoForm makes Encode fail.
MixedTables::MixedTables()
    : pairBlocks_(lookup::kBlockSize, Table::kLoneLead),
      unicodeBlocks_(lookup::kBlockSize, Table::kNoForm) {}

// The order matters: the readers name page.ccsid in their failures, and ReadPairs compares against
// the loneLeadCharacter that ReadLoneLeads finds.
void MixedTables::AddPage(const IcuPageProbe& probe) {
  Page page;
  page.ccsid = probe.ccsid();
  page.converterName = probe.converterName();
  ReadSingleBytes(probe, page);
  ReadLoneLeads(probe, page);
  ReadPairs(probe, page);
  page.index = ReadUnicodeIndex(
      [&](char32_t codePoint) { return EntryOf(probe, codePoint); }, unicodeBlocks_);
  ReadSequences(probe, page);
  pages_.push_back(std::move(page));
}

void MixedTables::ReadSingleBytes(const IcuPageProbe& probe, Page& page) const {
  for (unsigned value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    // Substitution is wanted here, so that an unmapped byte stores the character ICU puts in its
    // place.
    const std::u16string text = probe.DecodeSubstituting({byte});
    if (IsShift(byte)) {
      // Decode consumes shift bytes without output, so a converter that gave them a character
      // could not be matched.
      if (!text.empty()) throw PageFailure(page.ccsid, "a shift byte decodes to a character");
    } else if (text.size() != 1) {
      throw PageFailure(page.ccsid, "a single byte decodes to other than one UTF-16 unit");
    } else {
      page.singleBytes[byte] = text[0];
    }
  }
}

// A lead byte alone, at the end of the text or before shift-in, decodes to one character, the
// same for every lead byte.
void MixedTables::ReadLoneLeads(const IcuPageProbe& probe, Page& page) const {
  bool seen = false;
  for (unsigned value = 0; value < 256; ++value) {
    const auto lead = static_cast<std::uint8_t>(value);
    if (IsShift(lead)) continue;
    const std::u16string atEnd = probe.DecodeSubstituting({Table::kShiftOut, lead});
    const std::u16string beforeShiftIn =
        probe.DecodeSubstituting({Table::kShiftOut, lead, Table::kShiftIn});
    // The table has a single loneLeadCharacter for the whole page, so the first lead byte sets it
    // and the later ones must agree, both at the end of the text and before shift-in.
    if (atEnd.size() != 1 || atEnd != beforeShiftIn ||
        (seen && atEnd[0] != page.loneLeadCharacter)) {
      throw PageFailure(page.ccsid, "a lone lead byte " + Hex(lead, 2) + " decodes oddly");
    }
    page.loneLeadCharacter = atEnd[0];
    seen = true;
  }
}

// Probes 254 lead bytes with 256 trail bytes each, 65,024 pairs for a page. Shift bytes are left
// out as leads but kept as trails, because Decode looks up whatever byte follows a lead.
void MixedTables::ReadPairs(const IcuPageProbe& probe, Page& page) {
  for (unsigned lead = 0; lead < 256; ++lead) {
    if (IsShift(static_cast<std::uint8_t>(lead))) continue;  // block 0, never read
    std::vector<char16_t> block(lookup::kBlockSize);
    for (unsigned trail = 0; trail < 256; ++trail) {
      block[trail] = PairEntry(probe, page, static_cast<std::uint8_t>(lead),
                               static_cast<std::uint8_t>(trail));
    }
    page.pairBlockOfLead[lead] = pairBlocks_.Add(block);
  }
}

// What ICU makes of lead and trail in double-byte mode: their character when it maps them;
// U+FFFD when it rejects them as a pair; kLoneLead when it rejects the lead byte alone and
// reads the trail byte again (what follows then is that byte standing alone before shift-in).
char16_t MixedTables::PairEntry(const IcuPageProbe& probe, const Page& page, std::uint8_t lead,
                                std::uint8_t trail) {
  const Bytes shifted{Table::kShiftOut, lead, trail, Table::kShiftIn};
  // Stopping comes first because it tells a pair mapped to a character from a rejected one; the
  // substituted text alone could not separate a pair mapped to U+FFFD from an error.
  if (const std::optional<std::u16string> mapped = probe.DecodeStopping(shifted)) {
    // A lone surrogate cannot be stored directly, since 0xD800 to 0xDFFF serve as kLoneLead and
    // the long text indexes.
    if (mapped->size() == 1 && !lookup::IsSurrogate((*mapped)[0])) return (*mapped)[0];
    if (mapped->empty()) throw PageFailure(page.ccsid, "a pair decodes to nothing");
    return LongTextEntry(page.ccsid, *mapped);
  }
  const std::u16string substituted = probe.DecodeSubstituting(shifted);
  // Stored like an ordinary character, so Decode writes U+FFFD and consumes both bytes.
  if (substituted == u"\uFFFD") return u'\uFFFD';
  // A shift byte read again writes nothing, so one lone character is expected in all; another
  // trail byte stands alone in turn and makes it two.
  const std::u16string trailAlone =
      IsShift(trail) ? u"" : std::u16string(1, page.loneLeadCharacter);
  if (substituted == std::u16string(1, page.loneLeadCharacter) + trailAlone) {
    return Table::kLoneLead;
  }
  throw PageFailure(page.ccsid, "the pair " + Hex(lead, 2) + " " + Hex(trail, 2) +
                                    " decodes in a way the table cannot hold");
}

char16_t MixedTables::LongTextEntry(std::uint32_t ccsid, const std::u16string& text) {
  // emplace keeps an existing index, so a text that occurs again, in this page or another, is
  // stored once. A new text gets the position that the push_back below fills.
  auto [where, added] = longTextIndexes_.emplace(text, longTexts_.size());
  if (added) longTexts_.push_back(text);
  // The range holds 0xDFFF - 0xD801 + 1 = 2047 texts, so 2046 is the last valid index. Index 5
  // becomes 0xD806, and PairText subtracts kFirstLongText to get 5 back.
  if (where->second > static_cast<std::size_t>(Table::kLastLongText - Table::kFirstLongText)) {
    throw PageFailure(ccsid, "more long pair texts than the table can index");
  }
  return static_cast<char16_t>(Table::kFirstLongText + where->second);
}

// The multi-character texts ICU writes as one pair, where that differs from writing their
// characters one by one.
void MixedTables::ReadSequences(const IcuPageProbe& probe, Page& page) const {
  for (const std::u16string& text : probe.MultiCharacterTexts()) {
    const std::optional<std::string> whole = probe.EncodeStopping(text);
    if (!whole) throw PageFailure(page.ccsid, "ICU cannot write a text of its own set");
    const std::optional<std::uint16_t> pair = ShiftedPair(Bytes(whole->begin(), whole->end()));
    // PairSequence has room for one pair, so a text written as several characters or as single
    // bytes cannot be kept.
    if (!pair) throw PageFailure(page.ccsid, "a text of the page's set is not one pair");
    page.sequences.push_back({text, *pair});
  }
  // Encode scans the whole list for the longest match, so this order does not decide which text
  // wins.
  std::sort(page.sequences.begin(), page.sequences.end(),
            [](const Sequence& left, const Sequence& right) { return left.text < right.text; });
}

// The CCSID at the end of each name, as in kSequences930, keeps the pages' arrays apart. Write
// builds the same names for its table rows, so both places must change together.
void MixedTables::WritePage(std::ostream& out, const Page& page) const {
  const std::string id = std::to_string(page.ccsid);
  out << "\n// CCSID " << id << ", from ICU's " << page.converterName << ".\n";
  WriteArray(out, "char16_t", "kMixedSingleBytes" + id, page.singleBytes, 4);
  WriteArray(out, "std::uint16_t", "kPairBlockOfLead" + id, page.pairBlockOfLead, 3);
  WriteArray(out, "std::uint16_t", "kMixedBlockOfHighByte" + id, page.index.blockOfHighByte, 3);
  WriteRanges(out, "kMixedSupplementary" + id, page.index.supplementary);
  out << "constexpr std::array<PairSequence, " << page.sequences.size() << "> kSequences" << id
      << " = {{";
  for (const Sequence& sequence : page.sequences) {
    out << "\n    {" << Utf16Literal(sequence.text) << ", " << Hex(sequence.pair, 4) << "},";
  }
  out << "\n}};\n";
}

void MixedTables::Write(std::ostream& out) const {
  // Pages store block numbers as std::uint16_t. At the accepted limit of 0xFFFF blocks the highest
  // number is 0xFFFE, which still fits.
  if (pairBlocks_.blockCount() > 0xFFFF || unicodeBlocks_.blockCount() > 0xFFFF) {
    throw std::runtime_error("more mixed blocks than a 16-bit index reaches");
  }
  out << "namespace {\n\n// The mixed pages' shared pools: " << pairBlocks_.blockCount() << " pair blocks, "
      << unicodeBlocks_.blockCount() << " from-Unicode blocks.\n";
  WriteArray(out, "char16_t", "kPairBlocks", pairBlocks_.entries(), 4);
  out << "constexpr std::array<std::u16string_view, " << longTexts_.size() << "> kLongTexts = {";
  for (const std::u16string& text : longTexts_) out << "\n    " << Utf16Literal(text) << ",";
  out << "\n};\n";
  WriteArray(out, "std::uint16_t", "kMixedBlocks", unicodeBlocks_.entries(), 4);
  for (const Page& page : pages_) WritePage(out, page);
  out << "\nconstexpr MixedCodepageTable kMixedTables[] = {\n";
  // Rows follow the order of the AddPage calls, so the ascending order by CCSID that
  // AllMixedCodepageTables promises depends on the caller. The values in a row must match the
  // member order of MixedCodepageTable, as they initialise it by position.
  for (const Page& page : pages_) {
    const std::string id = std::to_string(page.ccsid);
    out << "    {" << id << ", kMixedSingleBytes" << id << ", kPairBlockOfLead" << id
        << ", kPairBlocks, kLongTexts, " << Hex(page.loneLeadCharacter, 4)
        << ", kMixedBlockOfHighByte" << id << ", kMixedBlocks, kMixedSupplementary" << id
        << ", kSequences" << id << "},\n";
  }
  // The unnamed namespace closes before the function, which needs external linkage to be called
  // from other sources.
  out << "};\n\n"
         "}  // namespace\n\n"
         "std::span<const MixedCodepageTable> AllMixedCodepageTables() { return kMixedTables; "
         "}\n\n";
}

}  // namespace programcall::codepages
