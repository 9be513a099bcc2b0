// Conversion tables of the mixed single/double-byte EBCDIC pages (930, 937, 1399, 5026, 5035),
// generated at build time from the component's ICU converters like the single-byte tables.
// Host text starts in single-byte mode; shift-out (0x0E) switches to double-byte mode, where a
// lead and a trail byte form one character, and shift-in (0x0F) switches back. Converting
// follows ICU's converter in every case it distinguishes:
// - a shift byte is consumed without a character, also when the mode is already the one it
//   names;
// - in double-byte mode a lead byte whose pair ICU rejects as a whole becomes U+FFFD and both
//   bytes are consumed; a lead byte ICU rejects alone (before a byte that cannot follow it, or
//   at the end of the text, still in double-byte mode) becomes the page's lone-byte
//   character and the next byte is read again as a lead byte;
// - encoding shifts out before the first pair of a run and in after it, also at the end of
//   the text, and writes a few character sequences (a letter and a combining mark) as one
//   pair when the page has a pair for the whole sequence.
//
// Tables are constant data: any thread may use them at any time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/programcall/codepages/CodepageLookup.h"
#include "client/programcall/codepages/CodepageTable.h"
#include "client/programcall/codepages/Utf16Text.h"

namespace programcall::codepages {

// Characters the page writes as one pair only together, ascending by text.
struct PairSequence {
  std::u16string_view text;
  std::uint16_t pair;  // lead byte << 8 | trail byte
};

struct MixedCodepageTable {
  static constexpr std::uint8_t kShiftOut = 0x0E;
  static constexpr std::uint8_t kShiftIn = 0x0F;
  // Entries of pairBlocks beside characters (no pair decodes to a lone surrogate): the lead
  // byte stands alone, and the first and the last index into longTexts.
  static constexpr char16_t kLoneLead = 0xD800;
  static constexpr char16_t kFirstLongText = 0xD801;
  static constexpr char16_t kLastLongText = 0xDFFF;
  // Entries of blocks beside bytes (0x00-0xFF) and pairs (lead << 8 | trail).
  static constexpr std::uint16_t kIgnored = 0xFFFE;
  static constexpr std::uint16_t kNoForm = lookup::kNoForm;

  std::uint32_t ccsid;
  // The character of each byte in single-byte mode; an unmapped byte holds the character ICU
  // substitutes. The entries of the shift bytes are never read.
  std::span<const char16_t, 256> singleBytes;
  // The block of pairBlocks (lookup::kBlockSize entries, indexed by the trail byte) that
  // holds the pairs of each lead byte.
  std::span<const std::uint16_t, 256> pairBlockOfLead;
  std::span<const char16_t> pairBlocks;
  // Pair texts longer than one unit (above the BMP, or more than one character).
  std::span<const std::u16string_view> longTexts;
  // What a lead byte decodes to when it stands alone.
  char16_t loneLeadCharacter;
  // The from-Unicode index: byte, pair, kIgnored or kNoForm for each code point.
  std::span<const std::uint16_t, 256> blockOfHighByte;
  std::span<const std::uint16_t> blocks;
  std::span<const SupplementaryRange> supplementary;
  std::span<const PairSequence> sequences;

  // The text of a pair in double-byte mode; empty when the lead byte stands alone before
  // this trail byte.
  std::u16string_view PairText(std::uint8_t lead, std::uint8_t trail) const;

  // Appends the host form of UTF-16 text to out. Returns false, leaving out as it was, when a
  // character is unmappable or a surrogate stands alone.
  bool Encode(std::u16string_view text, std::vector<std::uint8_t>& out) const;

  // Appends the characters of host bytes to out, starting in single-byte mode.
  template <Utf16Text Text>
  void Decode(std::span<const std::uint8_t> bytes, Text& out) const;
};

template <Utf16Text Text>
void MixedCodepageTable::Decode(std::span<const std::uint8_t> bytes, Text& out) const {
  out.reserve(out.size() + bytes.size());
  bool inDoubleByte = false;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::uint8_t byte = bytes[at++];
    if (byte == kShiftOut || byte == kShiftIn) {
      inDoubleByte = byte == kShiftOut;
    } else if (!inDoubleByte) {
      AppendUnit(out, singleBytes[byte]);
    } else if (const std::u16string_view pair =
                   at < bytes.size() ? PairText(byte, bytes[at]) : std::u16string_view();
               !pair.empty()) {
      AppendUnits(out, pair);
      ++at;
    } else {
      AppendUnit(out, loneLeadCharacter);
    }
  }
}

// Every generated mixed table, ascending by CCSID.
std::span<const MixedCodepageTable> AllMixedCodepageTables();

// The mixed table of a CCSID, or null when the build generated none for it.
const MixedCodepageTable* FindMixedCodepageTable(std::uint32_t ccsid);

}  // namespace programcall::codepages
