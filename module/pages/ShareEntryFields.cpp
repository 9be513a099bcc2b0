#include "module/pages/ShareEntryFields.h"

namespace {

// Characters of each half of a qualified name.
constexpr int kNameChars = 10;

CString Trimmed(const CString& text) {
  CString trimmed = text;
  trimmed.TrimRight(_T(' '));
  return trimmed;
}

}  // namespace

void ReadEntryText(PcRecordBase* entry, WORD field, WCHAR* buffer, std::size_t chars) {
  if (chars == 0) return;
  buffer[0] = 0;
  const auto bytes = static_cast<DWORD>(chars * sizeof(WCHAR));
  if (entry == nullptr || entry->getText(field, buffer, bytes) != 0) buffer[0] = 0;
}

LONG ReadEntryBinary(PcRecordBase* entry, WORD field, LONG fallback) {
  LONG value = fallback;
  if (entry == nullptr || entry->getBinary(field, &value) != 0) value = fallback;
  return value;
}

QualifiedName ReadEntryQualifiedName(PcRecordBase* entry, WORD field) {
  // Both halves and the terminator: a 10-character library must not be cut off.
  WCHAR text[2 * kNameChars + 1] = {};
  ReadEntryText(entry, field, text);
  const CString whole(text);
  return QualifiedName{Trimmed(whole.Left(kNameChars)), Trimmed(whole.Mid(kNameChars))};
}
