#include "client/programcall/codepages/CodepageTable.h"

#include <algorithm>

namespace programcall::codepages {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool IsSurrogate(char32_t codePoint) { return codePoint >= 0xD800 && codePoint <= 0xDFFF; }

char32_t CombinePair(char16_t high, char16_t low) {
  return kFirstSupplementary + ((static_cast<char32_t>(high) - 0xD800) << 10) +
         (static_cast<char32_t>(low) - 0xDC00);
}

// A damaged entry (wider than a byte, yet neither marker) counts as unmappable.
EncodedCharacter FromEntry(std::uint16_t entry) {
  if (entry <= 0xFF) return {CharacterForm::kByte, static_cast<std::uint8_t>(entry)};
  if (entry == CodepageTable::kIgnored) return {CharacterForm::kIgnored, 0};
  return {CharacterForm::kUnmappable, 0};
}

constexpr EncodedCharacter kUnmappable{CharacterForm::kUnmappable, 0};

}  // namespace

bool CodepageTable::MapsByte(std::uint8_t byte) const {
  return (unmappedBytes[byte / 8] & (1u << (byte % 8))) == 0;
}

char16_t CodepageTable::ToUnicode(std::uint8_t byte) const { return bytesToUnicode[byte]; }

EncodedCharacter CodepageTable::FromUnicode(char32_t codePoint) const {
  if (IsSurrogate(codePoint)) return kUnmappable;
  if (codePoint >= kFirstSupplementary) {
    auto found = std::lower_bound(
        supplementary.begin(), supplementary.end(), codePoint,
        [](const SupplementaryRange& range, char32_t wanted) { return range.last < wanted; });
    if (found == supplementary.end() || found->first > codePoint) return kUnmappable;
    return FromEntry(found->entry);
  }
  // A damaged table whose index runs past its blocks maps nothing there rather than reading on.
  const std::size_t entry = blockOfHighByte[codePoint >> 8] * kBlockSize + (codePoint & 0xFF);
  if (entry >= blocks.size()) return kUnmappable;
  return FromEntry(blocks[entry]);
}

bool CodepageTable::Encode(std::u16string_view text, std::vector<std::uint8_t>& out) const {
  const std::size_t start = out.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t codePoint = text[i];
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      codePoint = CombinePair(text[i], text[i + 1]);
      ++i;
    }
    const EncodedCharacter encoded = FromUnicode(codePoint);
    if (encoded.form == CharacterForm::kUnmappable) {
      out.resize(start);
      return false;
    }
    if (encoded.form == CharacterForm::kByte) out.push_back(encoded.byte);
  }
  return true;
}

void CodepageTable::Decode(std::span<const std::uint8_t> bytes, std::u16string& out) const {
  out.reserve(out.size() + bytes.size());
  for (std::uint8_t byte : bytes) out.push_back(ToUnicode(byte));
}

const CodepageTable* FindCodepageTable(std::uint32_t ccsid) {
  const std::span<const CodepageTable> tables = AllCodepageTables();
  auto found = std::lower_bound(
      tables.begin(), tables.end(), ccsid,
      [](const CodepageTable& table, std::uint32_t wanted) { return table.ccsid < wanted; });
  if (found == tables.end() || found->ccsid != ccsid) return nullptr;
  return &*found;
}

}  // namespace programcall::codepages
