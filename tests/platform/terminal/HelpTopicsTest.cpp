// The help topics: the topic file's form, and the shipped topics covering every topic the
// product's pages and dialogs ask for (each control's id, a page's Help, the sessions window).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/extras/TextEdges.h"
#include "platform/terminal/HelpTopics.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Window.h"
#include "resources/common/ResourceIds.h"
#include "tests/platform/terminal/TerminalFixture.h"

namespace terminaltest {
namespace {

using win32::HelpTopics;

TEST(HelpTopicsFile, ReadsTitleAndTextOfEachTopic) {
  HelpTopics topics = HelpTopics::Parse("@topic 7\nSeven\nFirst line.\n\nSecond paragraph.\n\n@topic 98342\r\nSessions\r\nText.\r\n");
  ASSERT_TRUE(topics.error().empty()) << topics.error();
  ASSERT_EQ(topics.size(), 2u);
  EXPECT_EQ(topics.Find(7)->title, u"Seven");
  EXPECT_EQ(topics.Find(7)->text, u"First line.\n\nSecond paragraph.");
  EXPECT_EQ(topics.Find(98342)->text, u"Text.");
  EXPECT_EQ(topics.Find(8), nullptr);
}

TEST(HelpTopicsFile, RefusesWhatIsNotInItsForm) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"stray text\n@topic 1\nOne\n", "line 1 comes before the first topic"},
      {"@topic one\nOne\n", "line 1 names no new topic number"},
      {"@topic 1\nOne\n@topic 1\nAgain\n", "line 3 names no new topic number"},
      {"@topic 99999999999\nBig\n", "line 1 names no new topic number"},
  };
  for (const Case& c : cases) {
    HelpTopics topics = HelpTopics::Parse(c.text);
    EXPECT_EQ(topics.size(), 0u) << c.text;
    EXPECT_NE(topics.error().find(c.error), std::string::npos) << c.text << ": " << topics.error();
  }
  EXPECT_NE(HelpTopics::Load("/nonexistent/help.txt").error().find("cannot be opened"), std::string::npos);
}

class ShippedHelpTopics : public TerminalFixture {
 protected:
  // The ids of the template's controls that a person can ask help for.
  // A page template is a child dialog: it is made inside a plain dialog window.
  std::vector<int> ControlIds(HINSTANCE library, int templateId) {
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    HWND parent = CreateWindowExW(0, WC_DIALOG, u"", WS_POPUP, 0, 0, 600, 600, nullptr, nullptr, nullptr, nullptr);
    HWND dialog = CreateDialogParamW(library, MAKEINTRESOURCEW(templateId), parent,
                                     [](HWND, UINT message, WPARAM, LPARAM) -> INT_PTR { return message == WM_INITDIALOG; },
                                     0);
    std::vector<int> ids;
    if (dialog == nullptr) {
      DestroyWindow(parent);
      return ids;
    }
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      int id = GetDlgCtrlID(child);
      if (id != IDC_STATIC && id != 0xFFFF && id > IDHELP) ids.push_back(id);
    }
    DestroyWindow(dialog);
    DestroyWindow(parent);
    return ids;
  }
};

TEST_F(ShippedHelpTopics, CoverEveryTopicThePagesAndDialogsAskFor) {
  HelpTopics topics = HelpTopics::Load(SENDREL_HELP_TOPICS);
  ASSERT_TRUE(topics.error().empty()) << topics.error();
  // Help buttons: a page's and a dialog's topic is its template number past this base; the
  // sessions window has a topic of its own.
  constexpr DWORD kHelpBase = 0x20000;
  for (int templateId : {IDD_FILE_SHARE_PAGE, IDD_PRINT_SHARE_PAGE, IDD_TEXT_CONVERSION_PAGE, IDD_PRINTER_FILE_BROWSE,
                         IDD_OUTPUT_QUEUE_PICK, IDD_PATH_BROWSE, IDD_CCSID_SELECTION}) {
    EXPECT_NE(topics.Find(kHelpBase + static_cast<DWORD>(templateId)), nullptr) << "the Help of template " << templateId;
  }
  EXPECT_NE(topics.Find(98342), nullptr) << "the sessions window";
  // F1 and the help cursor: each control's id.
  struct Library {
    HINSTANCE instance;
    std::vector<int> templates;
  };
  HINSTANCE messages = LoadLibraryW(win32::Utf8ToUtf16(SENDREL_MESSAGE_RESOURCES).c_str());
  ASSERT_NE(messages, nullptr);
  for (const Library& library :
       {Library{product, {IDD_FILE_SHARE_PAGE, IDD_PRINT_SHARE_PAGE, IDD_TEXT_CONVERSION_PAGE, IDD_PRINTER_FILE_BROWSE,
                          IDD_ACTIVE_SESSIONS, IDD_OUTPUT_QUEUE_PICK}},
        Library{messages, {IDD_PATH_BROWSE, IDD_CCSID_SELECTION}}}) {
    for (int templateId : library.templates) {
      std::vector<int> ids = ControlIds(library.instance, templateId);
      EXPECT_FALSE(ids.empty()) << templateId;
      for (int id : ids) {
        const win32::HelpTopic* topic = topics.Find(static_cast<std::uint32_t>(id));
        EXPECT_NE(topic, nullptr) << "control " << id << " of template " << templateId;
        if (topic != nullptr) {
          EXPECT_FALSE(topic->title.empty() || topic->text.empty()) << id;
        }
      }
    }
  }
  FreeLibrary(messages);
}

}  // namespace
}  // namespace terminaltest
