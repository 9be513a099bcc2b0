/*
 * Keeps one process-wide set of text conversion settings next to the module's extension list, and
 * reads listed extensions out of a host entry. The settings hold only a count of extensions, so
 * the list and extensionCount have to change together, as they do in ResetSharedTextConversion.
 */
#include "module/pages/TextConversionSettings.h"

#include "module/frame/ModuleObjects.h"
#include "module/host/HostFormats.h"

namespace {

using Entry = hostformats::ZLSL0101Field;
using ExtensionField = hostformats::ExtensionEntryListedField;

// 46 characters of extension and the terminator.
constexpr DWORD kExtensionBufferChars = 47;

}  // namespace

TextConversionSettings& SharedTextConversion() {
  static TextConversionSettings settings;
  return settings;
}

const CStringArray* SharedExtensionList() { return extensionList; }

void ReplaceSharedExtensionList(std::unique_ptr<CStringArray> list) {
  // The old list is freed here, so pointers obtained earlier from SharedExtensionList become
  // invalid.
  delete extensionList;
  extensionList = list.release();
}

void ResetSharedTextConversion() {
  TextConversionSettings& settings = SharedTextConversion();
  settings.textConversionCode = _T("0");
  ReplaceSharedExtensionList(nullptr);
  settings.extensionCount = 0;
  settings.textConversionCcsid = 0;
}

std::vector<CString> ReadListedExtensions(PcRecordBase* entry, int count) {
  std::vector<CString> texts;
  PcRecordArray* entries = nullptr;
  if (entry == nullptr || count <= 0 || entry->getBinary(Entry::kExtensions, &entries) != 0) {
    return texts;
  }
  for (int i = 0; i < count && i <= static_cast<int>(PcRecordArray::kMaximumElements); ++i) {
    PcRecordArray* element = PcSelectElement(entries, static_cast<WORD>(i));
    // A missing element or a failed read ends the loop and keeps what was read: with count 5 and a
    // failure at index 3, three texts are returned.
    if (element == nullptr) break;
    WCHAR text[kExtensionBufferChars] = {};
    if (element->getText(ExtensionField::kText, text, sizeof(text)) != 0) break;
    texts.emplace_back(text);
  }
  return texts;
}
