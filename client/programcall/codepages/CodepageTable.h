// Conversion tables of the single-byte host code pages, for a converter that cannot rely on the
// platform's own code pages (Windows ships only a few EBCDIC ones). The build generates one
// table per single-byte CCSID the program-call component knows, from the ICU converter the
// component uses, so a table converts exactly as that converter does: byte to UTF-16 for all
// 256 bytes, UTF-16 to byte through a two-level table, and the same unmappable cases.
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
#include "client/programcall/codepages/Utf16Text.h"

namespace programcall::codepages {

// What a page writes for one character.
enum class CharacterForm {
  kByte,        // one byte
  kIgnored,     // nothing: a default-ignorable character the page lacks is dropped, as ICU does
  kUnmappable,  // the page cannot store it
  kPair,        // two bytes in double-byte mode (mixed pages only)
};

struct EncodedCharacter {
  CharacterForm form;
  std::uint8_t byte;       // for kByte, and the first byte of a kPair
  std::uint8_t trail = 0;  // the second byte of a kPair
};

struct CodepageTable {
  // Entries of blocks beside the bytes 0x00-0xFF: a character written as nothing, and one the
  // page cannot store.
  static constexpr std::uint16_t kIgnored = 0xFFFE;
  static constexpr std::uint16_t kNoByte = lookup::kNoForm;
  static constexpr std::size_t kBlockSize = lookup::kBlockSize;

  std::uint32_t ccsid;
  // The character of each byte; an unmapped byte holds the character ICU substitutes for it.
  std::span<const char16_t, 256> bytesToUnicode;
  // The block of blocks that holds the bytes of the BMP units with this high byte.
  std::span<const std::uint8_t, 256> blockOfHighByte;
  // Blocks of kBlockSize entries, indexed by a unit's low byte: the byte, kIgnored or kNoByte.
  std::span<const std::uint16_t> blocks;
  // The code points above the BMP that are not kNoByte, in ascending ranges that do not
  // overlap.
  std::span<const SupplementaryRange> supplementary;

  // The character of byte, or ICU's substitute for an unmapped byte.
  char16_t ToUnicode(std::uint8_t byte) const;

  // What the page writes for a code point. Surrogate code points (a lone half of a pair) are
  // unmappable.
  EncodedCharacter FromUnicode(char32_t codePoint) const;

  // Appends the bytes of UTF-16 text to out, a surrogate pair as the one code point it forms.
  // Returns false, leaving out as it was, when a character is unmappable or a surrogate stands
  // alone.
  bool Encode(std::u16string_view text, std::vector<std::uint8_t>& out) const;

  // Appends the characters of bytes to out; unmapped bytes become ICU's substitute.
  template <Utf16Text Text>
  void Decode(std::span<const std::uint8_t> bytes, Text& out) const {
    out.reserve(out.size() + bytes.size());
    for (std::uint8_t byte : bytes) AppendUnit(out, ToUnicode(byte));
  }
};

// Every generated table, ascending by CCSID.
std::span<const CodepageTable> AllCodepageTables();

// The table of a CCSID, or null when the build generated none for it (an unknown CCSID, or
// one that is not a single-byte page: the Unicode CCSIDs and the mixed EBCDIC pages).
const CodepageTable* FindCodepageTable(std::uint32_t ccsid);

}  // namespace programcall::codepages
