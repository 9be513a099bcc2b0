// Both pages when the resource directory holds the module's resource library but not
// HKRUNMRI.DLL: the dialogs that come from it are not shown, the user is told once per try,
// and what the page held stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "client/programcall/PcMessageLibrary.h"
#include "tests/module/pages/FilePagesFixture.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"

namespace filepages {
namespace {

constexpr const char16_t* kMissingMri = u"UNABLE TO LOAD MRI DLL: HKRUNMRI.DLL";

// A resource directory with only the module's resource library, made current before the
// module is loaded.
struct ResourcesWithoutMri {
  ResourcesWithoutMri()
      : folder(testsupport::MakeScratchFolder("no-mri")),
        resources(MakeFolder(folder)),
        environment("SENDREL_RESOURCE_DIR", resources.c_str()) {}
  ~ResourcesWithoutMri() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  static std::string MakeFolder(const std::filesystem::path& folder) {
    const std::filesystem::path source =
        std::filesystem::path(CString(PcMessageLibraryDirectory()).ToUtf8()) / "HKRUMNSS.DLL";
    std::filesystem::create_symlink(source, folder / "HKRUMNSS.DLL");
    return folder.string() + "/";
  }

  std::filesystem::path folder;
  std::string resources;
  testsupport::ScopedEnvironment environment;
};

class MissingMriLibraryTest : public ResourcesWithoutMri, public FilePagesTest {};

TEST_F(MissingMriLibraryTest, ThePathBrowseTellsTheUserAndKeepsThePath) {
  Add(NewFilePage(u"DEMO", 1));
  Then([&](HWND sheet) {
    ASSERT_TRUE(Hands::ReplaceText(Control(sheet, kPath), u"/typed"));
    ASSERT_TRUE(Hands::PressButton(Sheet::CurrentPage(sheet), kBrowse));
    EXPECT_EQ(Text(sheet, kPath), u"/typed");
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0], kMissingMri);
}

TEST_F(MissingMriLibraryTest, ChoosingACcsidTellsTheUserAndKeepsTheCcsid) {
  AddSystem("TEXTHOST", "050300");
  Add(NewConversionPage(u"TEXTHOST", 1));
  Then([&](HWND sheet) {
    const std::u16string shown = Text(sheet, kCcsidText);
    ASSERT_TRUE(Hands::PressButton(Sheet::CurrentPage(sheet), kChooseCcsid));
    EXPECT_EQ(Text(sheet, kCcsidText), shown);
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0], kMissingMri);
}

}  // namespace
}  // namespace filepages
