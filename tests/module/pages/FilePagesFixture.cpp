/*
 * Builds the file-share property pages of the tests through the module's exported constructors,
 * looked up by export number. The fixture's constructor binds both exports first; the page makers
 * then allocate raw memory and have the module construct the page in it, and AddBothPages puts the
 * two on a sheet.
 */
#include "tests/module/pages/FilePagesFixture.h"

#include <new>

#include "platform/win32/CommCtrl.h"
#include "platform/win32/Window.h"
#include "tests/support/ListViewText.h"

namespace filepages {

namespace {

constexpr WORD kFilePageExport = 182;
constexpr WORD kConversionPageExport = 81;

}  // namespace

// The extensions are taken by value and moved into the record, so the caller's list is copied at
// most once.
simhost::ShareRecord FileShare(const std::string& name, const std::string& path,
                               const std::string& conversion, int ccsid,
                               std::vector<std::string> extensions) {
  simhost::ShareRecord share;
  share.name = name;
  share.type = simhost::DeviceType::File;
  share.path = path;
  share.description = "Share " + name;
  share.textConversion = conversion;
  share.textConversionCcsid = ccsid;
  share.extensions = std::move(extensions);
  return share;
}

FilePagesTest::FilePagesTest() {
  filePage_ = Export<FilePropConstructor>(kFilePageExport);
  conversionPage_ = Export<TextConversionConstructor>(kConversionPageExport);
}

// The bound constructor is a plain function taking the address as its first argument, so the
// memory must already have the full size of the class.
CWinNetHoodFileProp* FilePagesTest::NewFilePage(const char16_t* system, UINT mode) {
  void* memory = ::operator new(sizeof(CWinNetHoodFileProp));
  filePage_(memory, DataObject(system), CString(system), CString(), mode, CString());
  return static_cast<CWinNetHoodFileProp*>(memory);
}

CZLSFileTextConversion* FilePagesTest::NewConversionPage(const char16_t* system, int mode) {
  void* memory = ::operator new(sizeof(CZLSFileTextConversion));
  conversionPage_(memory, DataObject(system), CString(system), CString(), mode);
  return static_cast<CZLSFileTextConversion*>(memory);
}

// The file page goes first; both get the same mode, cast because the conversion page takes an int.
void FilePagesTest::AddBothPages(const char16_t* system, UINT mode) {
  Add(NewFilePage(system, mode));
  Add(NewConversionPage(system, static_cast<int>(mode)));
}

std::vector<std::u16string> FilePagesTest::Rows(HWND sheet) {
  return testsupport::ListColumnTexts(Control(sheet, kExtensionList));
}

}  // namespace filepages
