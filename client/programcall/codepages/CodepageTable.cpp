/*
 * Converts between bytes and UTF-16 with the constant single-byte tables. Decoding indexes an
 * array by byte; encoding passes each code point through the two-level lookup and turns the entry
 * found into a form that says what to write.
 */
#include "client/programcall/codepages/CodepageTable.h"

namespace programcall::codepages {
namespace {

// A damaged entry (wider than a byte, yet neither marker) counts as unmappable.
EncodedCharacter FromEntry(std::uint16_t entry) {
  if (entry <= 0xFF) return {CharacterForm::kByte, static_cast<std::uint8_t>(entry)};
  if (entry == CodepageTable::kIgnored) return {CharacterForm::kIgnored, 0};
  return {CharacterForm::kUnmappable, 0};
}

}  // namespace

char16_t CodepageTable::ToUnicode(std::uint8_t byte) const { return bytesToUnicode[byte]; }

EncodedCharacter CodepageTable::FromUnicode(char32_t codePoint) const {
  return FromEntry(lookup::EntryOf(blockOfHighByte, blocks, supplementary, codePoint));
}

bool CodepageTable::Encode(std::u16string_view text, std::vector<std::uint8_t>& out) const {
  const std::size_t start = out.size();
  // The loop has no step of its own: NextCodePoint advances at past the units it reads.
  for (std::size_t at = 0; at < text.size();) {
    const EncodedCharacter encoded = FromUnicode(lookup::NextCodePoint(text, at));
    if (encoded.form == CharacterForm::kUnmappable) {
      // Removes what earlier characters of this text appended, while bytes the caller had in out
      // before stay.
      out.resize(start);
      return false;
    }
    if (encoded.form == CharacterForm::kByte) out.push_back(encoded.byte);
  }
  return true;
}

const CodepageTable* FindCodepageTable(std::uint32_t ccsid) {
  return lookup::FindByCcsid(AllCodepageTables(), ccsid);
}

}  // namespace programcall::codepages
