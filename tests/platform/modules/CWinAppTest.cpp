// The application object: how it becomes current, what its destructor frees, and the message
// boxes of the class library that go through its DoMessageBox.
#include <cstdlib>
#include <cstring>

#include "platform/afx/AfxMessageBox.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/ModuleState.h"
#include "platform/extras/HeadlessPresenter.h"
#include "platform/extras/PresenterScope.h"
#include "platform/win32/Window.h"
#include "tests/platform/modules/ProbeFixture.h"

// GCC and clang tell an address-sanitized build in different ways.
#if defined(__SANITIZE_ADDRESS__)
#define SENDREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The check sits in its own nested #if because a compiler without __has_feature could not parse
// the call on the same line as the defined() test.
#define SENDREL_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(SENDREL_ADDRESS_SANITIZER)
// From the address sanitizer's run time: whether p is a live block of its allocator.
extern "C" int __sanitizer_get_ownership(const volatile void* p);
#endif

namespace {

using win32::HeadlessPresenter;
using win32::PresenterScope;

#if defined(SENDREL_ADDRESS_SANITIZER)
// A malloc'd copy, as the application object expects its names.
LPCTSTR MallocCopy(const char16_t* text) {
  // Bytes, with the terminator counted: u"Name" has 4 units, so (4 + 1) * 2 = 10.
  std::size_t bytes = (std::char_traits<char16_t>::length(text) + 1) * sizeof(char16_t);
  auto* copy = static_cast<char16_t*>(std::malloc(bytes));
  std::memcpy(copy, text, bytes);
  return copy;
}
#endif

// Records what reaches DoMessageBox, and shows nothing.
class CRecordingApp : public CWinApp {
 public:
  // The base is not called, so a box sent here never reaches a presenter. The fixed IDRETRY lets a
  // test see that the answer came from this override.
  int DoMessageBox(LPCTSTR prompt, UINT type, UINT helpId) override {
    // Builds a string of its own from the prompt, so the record outlives the caller's buffer. The
    // prompt must not be null.
    prompts.emplace_back(prompt);
    types.push_back(type);
    helpIds.push_back(helpId);
    return IDRETRY;
  }
  std::vector<std::u16string> prompts;
  std::vector<UINT> types;
  std::vector<UINT> helpIds;
};

TEST(CWinAppTest, ApplicationBuiltOutsideAModuleStartIsTheCurrentStatesAtOnce) {
  // Checks the starting point: an application left current by an earlier test would make the later
  // checks meaningless.
  EXPECT_EQ(AfxGetApp(), nullptr);
  {
    CWinApp app(u"Console");
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(app.m_hInstance, AfxGetInstanceHandle());
    EXPECT_EQ(std::u16string(app.m_pszAppName), u"Console");
    // Nothing waits to be claimed, because the constructor has already made app the current one.
    EXPECT_EQ(AfxClaimConstructedApp(), nullptr);
  }
  // The destructor has to withdraw the object, or the state would keep a pointer to a dead local.
  EXPECT_EQ(AfxGetApp(), nullptr);
}

TEST(CWinAppTest, DestructorFreesTheNamesItOwns) {
#if defined(SENDREL_ADDRESS_SANITIZER)
  LPCTSTR name = MallocCopy(u"Name");
  LPCTSTR help = MallocCopy(u"help.chm");
  {
    CWinApp app;
    app.m_pszAppName = name;
    app.m_pszHelpFilePath = help;
    // Shows that the block is live while the application exists; without this the check after the
    // scope could pass for an address the sanitizer never owned.
    EXPECT_TRUE(__sanitizer_get_ownership(name));
  }
  // Only the address is looked up, the freed memory is not read.
  EXPECT_FALSE(__sanitizer_get_ownership(name));
  EXPECT_FALSE(__sanitizer_get_ownership(help));
#else
  GTEST_SKIP() << "needs the address sanitizer to see the release";
#endif
}

TEST(CWinAppDeathTest, NamesPointingAtOwnStorageMustBeClearedBeforeDestruction) {
  // Static storage never came from malloc, so the destructor's free of it has to abort.
  static const char16_t title[] = u"Title in module storage";
  // The block runs in a child process, so the abort does not end the test run. "free" is matched
  // against what the child writes to stderr.
  EXPECT_DEATH(
      {
        CWinApp app;
        app.m_pszAppName = title;
      },
      "free");
  // Cleared in time, the same storage is harmless.
  CWinApp app;
  app.m_pszAppName = title;
  // Freeing null does nothing, so app can now be destroyed normally when the test ends.
  app.m_pszAppName = nullptr;
}

TEST(CWinAppTest, DoMessageBoxShowsWithTheAppNameAndTheActiveWindow) {
  PresenterScope<HeadlessPresenter> presenter;
  presenter->ScriptAnswer(IDNO);
  WNDCLASSEXW frameClass{};
  frameClass.cbSize = sizeof(frameClass);
  frameClass.lpfnWndProc = DefWindowProcW;
  frameClass.lpszClassName = u"Frame";
  RegisterClassExW(&frameClass);
  HWND active = CreateWindowExW(0, u"Frame", u"Console", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                                nullptr, nullptr, nullptr);
  // DoMessageBox takes no window argument; the owner checked below can only come from the active
  // window.
  SetActiveWindow(active);
  CWinApp app(u"Sendrel Shares");

  // IDNO is the scripted answer. The default button of this style would be Yes, so the result also
  // proves that the script was used.
  EXPECT_EQ(app.DoMessageBox(u"Remove the share?", MB_YESNO | MB_ICONWARNING, 12), IDNO);
  ASSERT_EQ(presenter->MessageBoxes().size(), 1u);
  const auto& box = presenter->MessageBoxes()[0];
  EXPECT_EQ(box.text, u"Remove the share?");
  EXPECT_EQ(box.caption, u"Sendrel Shares");
  EXPECT_EQ(box.style, MB_YESNO | MB_ICONWARNING);
  EXPECT_EQ(box.owner, active);
  // The help number 12 is not left behind in the application once the box has closed.
  EXPECT_EQ(app.m_dwPromptContext, 0u);
  DestroyWindow(active);
}

TEST(CWinAppTest, AfxMessageBoxGoesThroughTheCurrentApplication) {
  PresenterScope<HeadlessPresenter> presenter;
  // Constructing it is enough to make it the current application; no further registration is
  // needed.
  CRecordingApp app;
  EXPECT_EQ(AfxMessageBox(u"text", MB_RETRYCANCEL, 7), IDRETRY);
  // With the other arguments left out, the application receives MB_OK and help number 0.
  EXPECT_EQ(AfxMessageBox(u"default style"), IDRETRY);
  EXPECT_THAT(app.prompts, testing::ElementsAre(u"text", u"default style"));
  EXPECT_THAT(app.types, testing::ElementsAre(MB_RETRYCANCEL, MB_OK));
  EXPECT_THAT(app.helpIds, testing::ElementsAre(7u, 0u));
  EXPECT_TRUE(presenter->MessageBoxes().empty());
}

TEST(CWinAppTest, AfxMessageBoxWithoutApplicationUsesTheModuleName) {
  PresenterScope<HeadlessPresenter> presenter;
  ASSERT_EQ(AfxGetApp(), nullptr);
  // Nothing is scripted, so the default button answers: the second of OK and Cancel.
  EXPECT_EQ(AfxMessageBox(u"no application", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
  ASSERT_EQ(presenter->MessageBoxes().size(), 1u);
  EXPECT_EQ(presenter->MessageBoxes()[0].caption, u"platform_modules_test");
}

class ProbeMessageBoxTest : public ProbeFixture {};

TEST_F(ProbeMessageBoxTest, BoxByStringNumberComesFromTheChainWithTheNumberAsHelp) {
  HMODULE module = LoadProbe();
  ASSERT_NE(module, nullptr);
  CRecordingApp app;
  // Without a help argument the string's own number is passed on as help; the next call overrides
  // it with 3.
  AfxMessageBox(probe::kProbeStringId);
  AfxMessageBox(probe::kProbeStringId, MB_OK, 3);
  AfxMessageBox(9999);  // no module has it: an empty box
  EXPECT_THAT(app.prompts, testing::ElementsAre(probe::kProbeStringText, probe::kProbeStringText, u""));
  EXPECT_THAT(app.helpIds, testing::ElementsAre(probe::kProbeStringId, 3u, 9999u));
}

TEST_F(ProbeMessageBoxTest, ModuleBoxesGoThroughTheModulesApplication) {
  PresenterScope<HeadlessPresenter> presenter;
  presenter->ScriptAnswer(IDNO);
  CRecordingApp consoleApp;  // the executable's application must not see the module's box
  HMODULE module = LoadProbe();
  ASSERT_NE(module, nullptr);
  auto ask = Export<probe::AskInsideModuleStateFn>(module, probe::kAskInsideModuleState);
  ASSERT_NE(ask, nullptr);

  // The scripted answer travels back through the module's application and the export to this
  // caller.
  EXPECT_EQ(ask(u"End the session?"), IDNO);
  EXPECT_TRUE(consoleApp.prompts.empty());
  ASSERT_EQ(presenter->MessageBoxes().size(), 1u);
  EXPECT_EQ(presenter->MessageBoxes()[0].caption, u"sendrel_probe");
  EXPECT_EQ(presenter->MessageBoxes()[0].style, MB_YESNO | MB_ICONQUESTION);
}

}  // namespace
