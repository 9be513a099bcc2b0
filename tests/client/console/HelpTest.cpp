// The console common library's help: the console's own help file from the user's setting or
// the resource directory, and the topic shown through the help viewer its kind needs, as the
// headless presenter records it.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "client/console/ConsoleHelp.h"
#include "platform/extras/HeadlessPresenter.h"
#include "platform/extras/PresenterScope.h"
#include "platform/win32/Help.h"
#include "tests/client/support/ConsoleSettings.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"

namespace {

using testsupport::SetConsoleText;

// Follows a help request from the choice of file to the viewer call. ConsoleHelpFile names the
// file, ConsoleShowHelp opens it at a topic, and the presenter records the request instead of
// showing a window. The environment variable sets the default directory for the whole fixture, and
// a test overrides it through the user's setting or a second scoped variable.
class ConsoleHelp : public ::testing::Test {
 protected:
  const win32::HelpRequest& OnlyRequest() const {
    // Static, so that the reference returned for an empty list stays valid; a function returning a
    // value can only record the wrong count and go on.
    static const win32::HelpRequest none;
    const auto& requests = presenter_->HelpRequests();
    EXPECT_EQ(requests.size(), 1u);
    return requests.empty() ? none : requests.back();
  }

  testsupport::TempHome home_;
  testsupport::ScopedEnvironment resources_{"SENDREL_RESOURCE_DIR", "/srv/sendrel/mri"};
  win32::PresenterScope<win32::HeadlessPresenter> presenter_;
};

TEST_F(ConsoleHelp, ShowsTheTopicInTheConsolesFileInTheResourceDirectory) {
  // The variable has no trailing slash, so the separator is added when the file name is joined.
  EXPECT_EQ(ConsoleHelpFile(), u"/srv/sendrel/mri/HKRUNCON.CHM");
  EXPECT_TRUE(ConsoleShowHelp(nullptr, 131172));
  const win32::HelpRequest& request = OnlyRequest();
  EXPECT_EQ(request.viewer, win32::HelpRequest::Viewer::kHtmlHelp);
  EXPECT_EQ(request.file, u"/srv/sendrel/mri/HKRUNCON.CHM");
  EXPECT_EQ(request.command, HH_HELP_CONTEXT);
  EXPECT_EQ(request.data, 131172u);
}

TEST_F(ConsoleHelp, TakesTheFileTheUserNamesAndItsViewer) {
  struct Case {
    std::u16string file;
    win32::HelpRequest::Viewer viewer;
    UINT command;
  };
  // The ending decides the viewer, in either case of letters: .CHM and .chm go to HTML Help, the
  // rest to WinHelp. In the last case ".chm" belongs to a directory, so it must not count.
  const Case cases[] = {
      {u"C:\\Help\\Console.CHM", win32::HelpRequest::Viewer::kHtmlHelp, HH_HELP_CONTEXT},
      {u"/usr/share/help/console.chm", win32::HelpRequest::Viewer::kHtmlHelp, HH_HELP_CONTEXT},
      {u"C:\\Help\\console.hlp", win32::HelpRequest::Viewer::kWinHelp, HELP_CONTEXT},
      {u"C:\\Help.chm\\console", win32::HelpRequest::Viewer::kWinHelp, HELP_CONTEXT},
  };
  DWORD topic = 10149;
  for (const Case& c : cases) {
    SetConsoleText(u"Help", u"Help file", c.file);
    EXPECT_TRUE(ConsoleShowHelp(nullptr, topic));
    const auto& request = presenter_->HelpRequests().back();
    EXPECT_EQ(request.file, c.file);
    EXPECT_EQ(request.viewer, c.viewer) << win32::Utf16ToUtf8(c.file);
    EXPECT_EQ(request.command, c.command);
    EXPECT_EQ(request.data, topic);
    // A new topic for each case, 10149 to 10152, so a request left from the case before cannot
    // pass for the current one.
    ++topic;
  }
  EXPECT_EQ(presenter_->HelpRequests().size(), std::size(cases));
}

TEST_F(ConsoleHelp, AnEmptySettingLeavesTheResourceDirectorysFile) {
  // An empty text counts as no setting, not as a file without a name.
  SetConsoleText(u"Help", u"Help file", u"");
  EXPECT_TRUE(ConsoleShowHelp(nullptr, 7));
  EXPECT_EQ(OnlyRequest().file, u"/srv/sendrel/mri/HKRUNCON.CHM");
}

TEST_F(ConsoleHelp, ShowsNothingWhenNoHelpFileCanBeNamed) {
  // A resource directory longer than the query's buffer cannot be named.
  const std::string deep = "/" + std::string(300, 'd');
  // Declared inside the test, so it ends before the fixture's own variable does and the two
  // settings are undone in reverse order.
  testsupport::ScopedEnvironment tooDeep("SENDREL_RESOURCE_DIR", deep.c_str());
  EXPECT_EQ(ConsoleHelpFile(), u"");
  EXPECT_FALSE(ConsoleShowHelp(nullptr, 7));
  EXPECT_TRUE(presenter_->HelpRequests().empty());
}

}  // namespace
