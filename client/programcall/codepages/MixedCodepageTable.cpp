#include "client/programcall/codepages/MixedCodepageTable.h"

namespace programcall::codepages {
namespace {

EncodedCharacter FromEntry(std::uint16_t entry) {
  if (entry <= 0xFF) return {CharacterForm::kByte, static_cast<std::uint8_t>(entry)};
  if (entry == MixedCodepageTable::kIgnored) return {CharacterForm::kIgnored, 0};
  if (entry == MixedCodepageTable::kNoForm) return {CharacterForm::kUnmappable, 0};
  return {CharacterForm::kPair, static_cast<std::uint8_t>(entry >> 8),
          static_cast<std::uint8_t>(entry & 0xFF)};
}

// The pair of the longest sequence that text continues with at `at`, advancing at past it, or
// kNoForm (at unchanged) when none does.
std::uint16_t LongestSequence(std::span<const PairSequence> sequences, std::u16string_view text,
                              std::size_t& at) {
  const std::u16string_view rest = text.substr(at);
  const PairSequence* longest = nullptr;
  for (const PairSequence& sequence : sequences) {
    if (rest.starts_with(sequence.text) &&
        (longest == nullptr || sequence.text.size() > longest->text.size())) {
      longest = &sequence;
    }
  }
  if (longest == nullptr) return MixedCodepageTable::kNoForm;
  at += longest->text.size();
  return longest->pair;
}

// Writes the shift byte that enters the mode a character needs, when the text is not in it.
void EnterMode(bool doubleByte, bool& inDoubleByte, std::vector<std::uint8_t>& out) {
  if (doubleByte == inDoubleByte) return;
  out.push_back(doubleByte ? MixedCodepageTable::kShiftOut : MixedCodepageTable::kShiftIn);
  inDoubleByte = doubleByte;
}

}  // namespace

std::u16string_view MixedCodepageTable::PairText(std::uint8_t lead, std::uint8_t trail) const {
  // A damaged table whose index runs past its blocks or texts reads the lead byte as alone.
  const std::size_t index =
      static_cast<std::size_t>(pairBlockOfLead[lead]) * lookup::kBlockSize + trail;
  if (index >= pairBlocks.size()) return {};
  const char16_t& entry = pairBlocks[index];
  if (entry == kLoneLead) return {};
  if (entry >= kFirstLongText && entry <= kLastLongText) {
    const std::size_t text = entry - kFirstLongText;
    return text < longTexts.size() ? longTexts[text] : std::u16string_view();
  }
  return {&entry, 1};
}

bool MixedCodepageTable::Encode(std::u16string_view text, std::vector<std::uint8_t>& out) const {
  const std::size_t start = out.size();
  bool inDoubleByte = false;
  for (std::size_t at = 0; at < text.size();) {
    std::uint16_t entry = LongestSequence(sequences, text, at);
    if (entry == kNoForm) {
      entry = lookup::EntryOf(blockOfHighByte, blocks, supplementary,
                              lookup::NextCodePoint(text, at));
    }
    const EncodedCharacter encoded = FromEntry(entry);
    switch (encoded.form) {
      case CharacterForm::kUnmappable:
        out.resize(start);
        return false;
      case CharacterForm::kIgnored:
        break;
      case CharacterForm::kByte:
        EnterMode(false, inDoubleByte, out);
        out.push_back(encoded.byte);
        break;
      case CharacterForm::kPair:
        EnterMode(true, inDoubleByte, out);
        out.push_back(encoded.byte);
        out.push_back(encoded.trail);
        break;
    }
  }
  EnterMode(false, inDoubleByte, out);
  return true;
}

const MixedCodepageTable* FindMixedCodepageTable(std::uint32_t ccsid) {
  return lookup::FindByCcsid(AllMixedCodepageTables(), ccsid);
}

}  // namespace programcall::codepages
