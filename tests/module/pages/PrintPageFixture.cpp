/*
 * Builds print shares and print share pages for the tests and reads back what a sheet shows. The
 * constructor is fetched once per fixture, and every page is built through that pointer. For an
 * existing share the order is fixed: store it on the host, look it up, then add the page with the
 * share's own queue and library.
 */
#include "tests/module/pages/PrintPageFixture.h"

#include <new>

#include "platform/win32/Controls.h"
#include "platform/win32/Window.h"

namespace printpage {

namespace {

constexpr WORD kPrintPageExport = 156;

}  // namespace

simhost::ShareRecord PrintShare(const std::string& name, const std::string& queueLibrary,
                                const std::string& queue, int printType) {
  // Fields not set below, such as the printer file and its library, keep the record's defaults.
  simhost::ShareRecord share;
  share.name = name;
  share.type = simhost::DeviceType::Print;
  share.description = "Share " + name;
  share.outputQueue = queue;
  share.outputQueueLibrary = queueLibrary;
  share.printType = printType;
  return share;
}

PrintPageTest::PrintPageTest() { printPage_ = Export<PrintPropConstructor>(kPrintPageExport); }

std::vector<simhost::JobLogEntry> PrintPageTest::JobLog(const std::string& system,
                                                        const std::string& program) {
  std::vector<simhost::JobLogEntry> entries;
  // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void.
  EXPECT_TRUE(host().ReadJobLog(system, &entries).ok());
  std::erase_if(entries,
                [&](const simhost::JobLogEntry& entry) { return entry.program != program; });
  return entries;
}

void PrintPageTest::OpenShare(const std::string& system, const simhost::ShareRecord& share) {
  AddShare(system, share);
  const CString systemName = CString::FromUtf8(system);
  // Any other result returns before a page is added, but the calling test itself runs on.
  ASSERT_EQ(Lookup(systemName, CString::FromUtf8(share.name)), 1);
  AddPage(systemName, 2, CString::FromUtf8(share.outputQueue),
          CString::FromUtf8(share.outputQueueLibrary));
}

void PrintPageTest::AddPage(const char16_t* system, UINT mode, const char16_t* queueName,
                            const char16_t* queueLibrary) {
  ASSERT_NE(printPage_, nullptr);
  // Raw memory only: the exported constructor turns it into a page, so no new expression may
  // construct it first.
  void* memory = ::operator new(sizeof(CWinNetHoodPrintProp));
  printPage_(memory, DataObject(system), CString(system), CString(), mode, CString(queueName),
             CString(queueLibrary));
  Add(static_cast<CWinNetHoodPrintProp*>(memory));
}

void PrintPageTest::Type(HWND sheet, int id, const char16_t* text) {
  ASSERT_TRUE(Hands::ReplaceText(Control(sheet, id), text)) << id;
}

std::vector<std::u16string> PrintPageTest::PrintTypes(HWND sheet) {
  HWND list = Control(sheet, kPrintType);
  std::vector<std::u16string> entries;
  const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) {
    WCHAR text[256] = {};
    // CB_GETLBTEXT takes no buffer size, so an entry must fit 255 characters plus the terminator.
    SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    entries.emplace_back(text);
  }
  return entries;
}

int PrintPageTest::SelectedPrintType(HWND sheet) {
  return static_cast<int>(SendMessageW(Control(sheet, kPrintType), CB_GETCURSEL, 0, 0));
}

std::u16string PrintPageTest::Caption(HWND window) {
  WCHAR text[2048] = {};
  // A longer caption is cut to 2047 characters.
  GetWindowTextW(window, text, 2048);
  return text;
}

}  // namespace printpage
