// The module's application object from the inside: what InitInstance binds for each kind of
// resource directory, that ExitInstance hands back the library and clears the title and
// help-path pointers before CWinApp's clean-up (which frees any it still finds, so a miss
// fails this program under the sanitizers at exit), the extension list, the message-box
// style, and the module-context guard on an exception.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "module/frame/CSendrelSharedApp.h"
#include "module/frame/ModuleObjects.h"
#include "platform/afx/ModuleState.h"
#include "platform/afxmodule/StaticModuleState.h"
#include "platform/extras/HeadlessPresenter.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Modules.h"
#include "platform/extras/PresenterScope.h"
#include "platform/win32/Resources.h"
#include "platform/extras/TextEdges.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"

namespace {

constexpr UINT kTitleString = 57344;
constexpr std::size_t kHelpBuffer = CSendrelSharedApp::kHelpPathCapacity;
const std::string kBuiltDirectory = SENDREL_RESOURCE_DIR_DEFAULT;

std::u16string TextOrNone(LPCTSTR text) { return text != nullptr ? text : u"(none)"; }

class SharedAppTest : public testing::Test {
 protected:
  ~SharedAppTest() override {
    if (started_) app().ExitInstance();
    environment_.reset();
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_);
  }

  static CSendrelSharedApp& app() { return TheSendrelApp(); }

  // Runs InitInstance with the resource directory named (null: the one the build fills).
  void Start(const char* resourceDirectory) {
    environment_.emplace("SENDREL_RESOURCE_DIR", resourceDirectory);
    started_ = true;
    EXPECT_TRUE(app().InitInstance());
  }

  int Stop() {
    started_ = false;
    return app().ExitInstance();
  }

  // A directory whose name, with its final "/", is exactly `length` characters, holding a link
  // to the built resource library when asked.
  std::string DirectoryOfLength(std::size_t length, bool withLibrary) {
    if (scratch_.empty()) scratch_ = testsupport::MakeScratchFolder("mri");
    std::string directory = scratch_.string();
    if (length < directory.size() + 3) throw std::logic_error("scratch folder too long");
    // Components of at most 200 characters; the last one takes what is left.
    for (std::size_t need = length - 1 - directory.size(); need > 0;) {
      const std::size_t part = need - 1 <= 200 ? need - 1 : 150;
      directory += "/" + std::string(part, 'd');
      need -= part + 1;
    }
    std::filesystem::create_directories(directory);
    directory += "/";
    if (withLibrary) {
      std::filesystem::create_symlink(kBuiltDirectory + "HKRUMNSS.DLL",
                                      directory + "HKRUMNSS.DLL");
    }
    return directory;
  }

  // String 57344 as the built resource library holds it.
  static std::u16string LibraryTitle() {
    HMODULE library = LoadLibraryW(win32::Utf8ToUtf16(kBuiltDirectory + "HKRUMNSS.DLL").c_str());
    WCHAR title[128] = {};
    const int length = LoadStringW(library, kTitleString, title, 128);
    FreeLibrary(library);
    return length > 0 ? std::u16string(title) : u"(missing string)";
  }

  win32::PresenterScope<win32::HeadlessPresenter> presenter_;
  std::optional<testsupport::ScopedEnvironment> environment_;
  std::filesystem::path scratch_;
  bool started_ = false;
};

TEST_F(SharedAppTest, StartBindsTheLibraryTitleAndHelpPathAndStopHandsThemBack) {
  const std::u16string title = LibraryTitle();
  Start(nullptr);
  EXPECT_TRUE(presenter_->MessageBoxes().empty());
  HMODULE library = GetModuleHandleW(u"HKRUMNSS.DLL");
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(AfxGetResourceHandle(), library);
  EXPECT_EQ(TextOrNone(app().m_pszAppName), title);
  EXPECT_EQ(TextOrNone(app().m_pszHelpFilePath),
            win32::Utf8ToUtf16(kBuiltDirectory) + u"HKRUNZLS.CHM");

  EXPECT_EQ(Stop(), 0);
  EXPECT_EQ(app().m_pszAppName, nullptr);
  EXPECT_EQ(app().m_pszHelpFilePath, nullptr);
  EXPECT_NE(AfxGetResourceHandle(), library);
  EXPECT_EQ(GetModuleHandleW(u"HKRUMNSS.DLL"), nullptr) << "the library is released";
}

TEST_F(SharedAppTest, ResourceDirectoryDecidesWhatStartBinds) {
  struct Case {
    const char* what;
    std::size_t directoryLength;  // 0: an empty scratch folder
    bool withLibrary;
    bool box;
    bool title;
    bool helpPath;
  };
  const Case cases[] = {
      {"no resource library in the directory", 0, false, true, false, true},
      {"help path that just fits its buffer", kHelpBuffer - 13, true, false, true, true},
      {"help path one character too long", kHelpBuffer - 12, true, false, true, false},
      {"directory too long for the query", 300, true, false, false, false},
  };
  const std::u16string title = LibraryTitle();
  for (const Case& c : cases) {
    const std::string directory =
        c.directoryLength == 0
            ? testsupport::MakeScratchFolder("no-mri").string() + "/"
            : DirectoryOfLength(c.directoryLength, c.withLibrary);
    presenter_->Clear();
    const HINSTANCE resourcesBefore = AfxGetResourceHandle();
    Start(directory.c_str());

    const auto& boxes = presenter_->MessageBoxes();
    ASSERT_EQ(boxes.size(), c.box ? 1u : 0u) << c.what;
    if (c.box) {
      EXPECT_EQ(boxes[0].text, u"UNABLE TO LOAD HKRUMNSS MRI DLL") << c.what;
      EXPECT_EQ(boxes[0].style, MB_OK | MB_SETFOREGROUND) << c.what;
    }
    EXPECT_EQ(AfxGetResourceHandle() != resourcesBefore, c.title) << c.what;
    EXPECT_EQ(TextOrNone(app().m_pszAppName), c.title ? title : u"(none)") << c.what;
    const std::u16string help = win32::Utf8ToUtf16(directory) + u"HKRUNZLS.CHM";
    EXPECT_EQ(TextOrNone(app().m_pszHelpFilePath), c.helpPath ? help : u"(none)") << c.what;
    if (c.helpPath) {
      EXPECT_LT(help.size(), kHelpBuffer) << c.what;
    }

    Stop();
    EXPECT_EQ(app().m_pszAppName, nullptr) << c.what;
    EXPECT_EQ(app().m_pszHelpFilePath, nullptr) << c.what;
    EXPECT_EQ(AfxGetResourceHandle(), resourcesBefore) << c.what;
    if (c.directoryLength == 0) std::filesystem::remove_all(directory);
  }
}

// A list the exit leaves behind would be reported as a leak when this program ends.
// A process may end with the module still loaded, so without ExitInstance: the application
// object's destructor must still keep the base class from freeing the module's own storage.
TEST_F(SharedAppTest, AProcessEndingWithoutExitDoesNotFreeTheModulesStorage) {
  EXPECT_EXIT(
      {
        Start(nullptr);
        ASSERT_NE(app().m_pszAppName, nullptr);
        ASSERT_NE(app().m_pszHelpFilePath, nullptr);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(SharedAppTest, ExitDeletesAnExistingExtensionListAndClearsThePointer) {
  for (bool withList : {true, false}) {
    if (withList) {
      extensionList = new CStringArray;
      extensionList->Add(CString(_T("txt")));
      extensionList->Add(CString(_T("md")));
    }
    EXPECT_EQ(app().ExitInstance(), 0) << withList;
    EXPECT_EQ(extensionList, nullptr) << withList;
  }
}

TEST_F(SharedAppTest, MessageBoxesComeToTheForegroundWithTheirOwnStyleKept) {
  struct Case {
    UINT style;
    int answer;
  };
  const Case cases[] = {
      {MB_OK, IDOK},
      {MB_YESNO | MB_ICONWARNING, IDNO},
      {MB_OKCANCEL | MB_SETFOREGROUND, IDCANCEL},
  };
  for (const Case& c : cases) {
    presenter_->Clear();
    presenter_->ScriptAnswer(c.answer);
    EXPECT_EQ(app().DoMessageBox(u"Share GOLDF was not changed.", c.style, 0), c.answer);
    ASSERT_EQ(presenter_->MessageBoxes().size(), 1u);
    EXPECT_EQ(presenter_->MessageBoxes()[0].style, c.style | MB_SETFOREGROUND) << c.style;
    EXPECT_EQ(presenter_->MessageBoxes()[0].text, u"Share GOLDF was not changed.");
  }
}

TEST_F(SharedAppTest, ModuleContextGivesBackTheCallersStateWhenAnExceptionLeavesIt) {
  AFX_MODULE_STATE otherModule(TRUE);
  AFX_MODULE_STATE* callers[] = {AfxGetAppModuleState(), &otherModule, AfxGetStaticModuleState()};
  for (AFX_MODULE_STATE* caller : callers) {
    AFX_MODULE_STATE* before = AfxSetModuleState(caller);
    EXPECT_THROW(
        {
          AFX_MANAGE_STATE(AfxGetStaticModuleState());
          EXPECT_EQ(AfxGetModuleState(), AfxGetStaticModuleState());
          throw std::runtime_error("the host call failed");
        },
        std::runtime_error);
    EXPECT_EQ(AfxGetModuleState(), caller);
    AfxSetModuleState(before);
  }
}

}  // namespace
