// The framework's smaller services over the window system: fonts as objects (made, read back,
// handed to windows and released), the application object's help through the help path, the
// wait cursor, and the application lock.
#include <cstdlib>
#include <cstring>

#include <gmock/gmock.h>

#include "platform/afx/AfxHandleMaps.h"
#include "platform/afx/AfxOleLock.h"
#include "platform/afx/CFont.h"
#include "platform/afx/CWaitCursor.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/CWnd.h"
#include "platform/afx/ModuleState.h"
#include "platform/afx/ModuleStateGuard.h"
#include "platform/win32/Cursor.h"
#include "tests/platform/afx-windows/AfxWindowFixture.h"

namespace afxtest {
namespace {

using testing::ElementsAre;
using FrameworkServicesTest = AfxWindowFixture;

LOGFONTW ConsoleFont() {
  LOGFONTW description{};
  description.lfHeight = -12;
  description.lfWeight = FW_BOLD;
  std::memcpy(description.lfFaceName, u"Tahoma", sizeof(u"Tahoma"));
  return description;
}

TEST_F(FrameworkServicesTest, AFontIsMadeReadBackHandedToWindowsAndReleasedWithItsObject) {
  HWND parent = Keep(MakePlainWindow());
  HWND label = CreateWindowExW(0, u"Static", u"Name:", WS_CHILD, 0, 0, 40, 10, parent, nullptr,
                               nullptr, nullptr);
  CWnd object;
  ASSERT_TRUE(object.Attach(label));
  HGDIOBJ handle = nullptr;
  {
    CFont font;
    LOGFONTW wanted = ConsoleFont();
    ASSERT_TRUE(font.CreateFontIndirect(&wanted));
    EXPECT_FALSE(font.CreateFontIndirect(&wanted));  // it has its font
    handle = font.m_hObject;
    LOGFONTW read{};
    ASSERT_TRUE(font.GetLogFont(&read));
    EXPECT_EQ(read.lfHeight, -12);
    EXPECT_EQ(read.lfWeight, FW_BOLD);
    EXPECT_EQ(std::u16string(read.lfFaceName), u"Tahoma");
    object.SetFont(&font);
    EXPECT_EQ(object.GetFont(), &font);  // the permanent object comes back
  }
  EXPECT_EQ(GetObjectW(handle, 0, nullptr), 0);  // deleted with its object
  // A font nobody attached comes back as a temporary font object, which does not delete it.
  HGDIOBJ stock = GetStockObject(DEFAULT_GUI_FONT);
  CFont* temporary = CFont::FromHandle(static_cast<HFONT>(stock));
  ASSERT_NE(temporary, nullptr);
  EXPECT_TRUE(temporary->IsKindOf(RUNTIME_CLASS(CFont)));
  AfxLockTempMaps();
  AfxUnlockTempMaps();
  EXPECT_NE(GetObjectW(stock, 0, nullptr), 0);
  object.Detach();
}

LPCTSTR MallocCopy(const char16_t* text) {
  std::size_t bytes = (std::char_traits<char16_t>::length(text) + 1) * sizeof(char16_t);
  auto* copy = static_cast<char16_t*>(std::malloc(bytes));
  std::memcpy(copy, text, bytes);
  return copy;
}

TEST_F(FrameworkServicesTest, HelpGoesToTheApplicationsHelpFile) {
  AFX_MODULE_STATE state(TRUE);
  AFX_MAINTAIN_STATE2 current(&state);
  CWinApp app(u"Shares");
  app.HtmlHelp(98342);  // no help file yet: nothing is shown
  EXPECT_TRUE(presenter().HelpRequests().empty());
  app.m_pszHelpFilePath = MallocCopy(u"C:\\Client\\MRI\\HKRUNZLS.CHM");
  app.HtmlHelp(98342);
  app.WinHelp(10219);
  app.HtmlHelp(0, HH_DISPLAY_TOC);
  const auto& requests = presenter().HelpRequests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].viewer, win32::HelpRequest::Viewer::kHtmlHelp);
  EXPECT_EQ(requests[0].file, u"C:\\Client\\MRI\\HKRUNZLS.CHM");
  EXPECT_EQ(requests[0].command, static_cast<UINT>(HH_HELP_CONTEXT));
  EXPECT_EQ(requests[0].data, 98342u);
  EXPECT_EQ(requests[1].viewer, win32::HelpRequest::Viewer::kWinHelp);
  EXPECT_EQ(requests[1].command, static_cast<UINT>(HELP_CONTEXT));
  EXPECT_EQ(requests[1].data, 10219u);
  EXPECT_EQ(requests[2].command, static_cast<UINT>(HH_DISPLAY_TOC));
}

TEST_F(FrameworkServicesTest, TheWaitCursorIsShownForItsScope) {
  HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
  SetCursor(arrow);
  {
    CWaitCursor waiting;
    EXPECT_EQ(GetCursor(), wait);
    SetCursor(arrow);  // as a box would
    waiting.Restore();
    EXPECT_EQ(GetCursor(), wait);
  }
  EXPECT_EQ(GetCursor(), arrow);
}

TEST_F(FrameworkServicesTest, TheApplicationLockIsTheCurrentModulesOwn) {
  AFX_MODULE_STATE state(TRUE);
  {
    AFX_MAINTAIN_STATE2 current(&state);
    EXPECT_TRUE(AfxOleCanExitApp());
    AfxOleLockApp();
    AfxOleLockApp();
    AfxOleUnlockApp();
    EXPECT_FALSE(AfxOleCanExitApp());
  }
  EXPECT_EQ(state.m_nLockCount, 1);
  EXPECT_EQ(AfxGetAppModuleState()->m_nLockCount, 0);
  AFX_MAINTAIN_STATE2 current(&state);
  AfxOleUnlockApp();
  AfxOleUnlockApp();  // one unlock too many changes nothing
  EXPECT_TRUE(AfxOleCanExitApp());
}

}  // namespace
}  // namespace afxtest
