// What the base does to a page's controls and what it learns of its item when the sheet makes
// the page: the console's restrictions of enabled and visible controls (static texts never
// touched), the console dialog font on every child, and the item's system with its two handles.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "client/console/ConsoleSystemQueries.h"
#include "client/core/CoreDialogFont.h"
#include "client/core/CoreUserSettings.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Window.h"
#include "tests/client/support/ConsoleSettings.h"
#include "tests/module/pages/ShellPageFixture.h"
#include "tests/support/HostSetup.h"

namespace pagetest {
namespace {

// The Contact page's controls that are no static text, and its static texts.
const std::set<int> kContactControls = {IDC_TEST_NAME, IDC_TEST_EMAIL, IDC_TEST_COUNTRY,
                                        IDC_TEST_SUBSCRIBE, IDC_TEST_VERIFY};

// The default is a control without restrictions.
struct ControlState {
  bool enabled = true;
  bool visible = true;
  bool operator==(const ControlState&) const = default;
};

// GoogleTest finds this operator through the namespace of ControlState and uses it to print
// failures as, for example, "disabled+visible".
std::ostream& operator<<(std::ostream& out, const ControlState& state) {
  return out << (state.enabled ? "enabled" : "disabled") << "+"
             << (state.visible ? "visible" : "hidden");
}

// Every child of the page by id, in its own state (the page itself is hidden while inactive).
std::map<int, ControlState> ControlStates(HWND page) {
  // Keyed by id, so the static texts, which share one, collapse into a single entry; StaticStates
  // reads them one by one.
  std::map<int, ControlState> states;
  for (HWND child = GetWindow(page, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const auto style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
    // The style bits belong to the child alone: WS_DISABLED and WS_VISIBLE both set give {false,
    // true}, whatever the state of the page.
    states[GetDlgCtrlID(child)] = {(style & WS_DISABLED) == 0, (style & WS_VISIBLE) != 0};
  }
  return states;
}

// The static texts' states, which share one id.
std::vector<ControlState> StaticStates(HWND page) {
  std::vector<ControlState> states;
  for (HWND child = GetWindow(page, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    // Whatever is not in kContactControls counts as a static text, so a new control on the page
    // must be added to that set as well.
    if (kContactControls.count(GetDlgCtrlID(child)) != 0) continue;
    const auto style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
    states.push_back({(style & WS_DISABLED) == 0, (style & WS_VISIBLE) != 0});
  }
  return states;
}

// Ids({}) makes a list that is present but empty, which is not the same as a null one: the empty
// list restricts every control, the null one restricts nothing.
std::unique_ptr<CDWordArray> Ids(std::initializer_list<DWORD> ids) {
  auto array = std::make_unique<CDWordArray>();
  for (DWORD id : ids) array->Add(id);
  return array;
}

class ShellPageControlsTest : public ShellPageFixture {
 protected:
  // Runs a sheet of the Contact page with the restrictions given, and reads its controls.
  std::map<int, ControlState> Restricted(std::unique_ptr<CDWordArray> enabled,
                                         std::unique_ptr<CDWordArray> visible,
                                         std::vector<ControlState>* statics) {
    // The restrictions are set before the page is added, because the page applies them when the
    // sheet creates its window.
    ContactPage* page = NewContact(DataObject(u""));
    page->SetEnabledControls(std::move(enabled));
    page->SetVisibleControls(std::move(visible));
    EXPECT_TRUE(Add(page));
    std::map<int, ControlState> states;
    Then([&](HWND sheet) {
      // The child windows exist only while the sheet is open, so both readings are taken in the
      // queued input, before Cancel. The captured locals outlive it because Run returns after the
      // sheet has closed.
      states = ControlStates(Driver::CurrentPage(sheet));
      *statics = StaticStates(Driver::CurrentPage(sheet));
      Driver::PressCancel(sheet);
    });
    Run();
    return states;
  }
};

TEST_F(ShellPageControlsTest, RestrictionsDisableAndHideWhatTheirListsLeaveOutButNoStaticText) {
  const ControlState on{true, true};
  const ControlState disabled{false, true};
  const ControlState hidden{true, false};
  const ControlState off{false, false};
  // The lists are given as functions because a page takes ownership of its lists, so each run
  // needs new ones.
  struct Case {
    const char* what;
    std::function<std::unique_ptr<CDWordArray>()> enabled;
    std::function<std::unique_ptr<CDWordArray>()> visible;
    std::map<int, ControlState> expected;
  };
  const auto none = [] { return std::unique_ptr<CDWordArray>(); };
  // The two lists act independently. In the last case the name is in both and stays on, the e-mail
  // is only in the visible list and is disabled, the verify button is only in the enabled list and
  // is hidden, and the country is in neither and is both. The id 9999 matches none of the expected
  // controls and must not disturb the others.
  const std::vector<Case> cases = {
      {"no lists", none, none,
       {{IDC_TEST_NAME, on}, {IDC_TEST_EMAIL, on}, {IDC_TEST_COUNTRY, on},
        {IDC_TEST_SUBSCRIBE, on}, {IDC_TEST_VERIFY, on}}},
      {"an empty enabled list", [] { return Ids({}); }, none,
       {{IDC_TEST_NAME, disabled}, {IDC_TEST_EMAIL, disabled}, {IDC_TEST_COUNTRY, disabled},
        {IDC_TEST_SUBSCRIBE, disabled}, {IDC_TEST_VERIFY, disabled}}},
      {"an empty visible list", none, [] { return Ids({}); },
       {{IDC_TEST_NAME, hidden}, {IDC_TEST_EMAIL, hidden}, {IDC_TEST_COUNTRY, hidden},
        {IDC_TEST_SUBSCRIBE, hidden}, {IDC_TEST_VERIFY, hidden}}},
      {"both lists", [] { return Ids({IDC_TEST_NAME, IDC_TEST_VERIFY, 9999}); },
       [] { return Ids({IDC_TEST_NAME, IDC_TEST_EMAIL}); },
       {{IDC_TEST_NAME, on}, {IDC_TEST_EMAIL, disabled}, {IDC_TEST_COUNTRY, off},
        {IDC_TEST_SUBSCRIBE, off}, {IDC_TEST_VERIFY, hidden}}},
  };
  for (const Case& c : cases) {
    std::vector<ControlState> statics;
    std::map<int, ControlState> states = Restricted(c.enabled(), c.visible(), &statics);
    for (const auto& [id, expected] : c.expected) {
      EXPECT_EQ(states[id], expected) << c.what << ", control " << id;
    }
    // The count comes first, so that the loop below cannot pass on an empty list.
    ASSERT_EQ(statics.size(), 3u) << c.what;
    for (const ControlState& label : statics) EXPECT_EQ(label, on) << c.what << ", a static text";
  }
}

// Passing null leaves the stored list in force instead of lifting the restriction.
TEST_F(ShellPageControlsTest, ANullListKeepsTheOneGivenBefore) {
  ContactPage* page = NewContact(DataObject(u""));
  page->SetEnabledControls(Ids({IDC_TEST_EMAIL}));
  page->SetEnabledControls(nullptr);
  ASSERT_TRUE(Add(page));
  std::map<int, ControlState> states;
  Then([&](HWND sheet) {
    states = ControlStates(Driver::CurrentPage(sheet));
    Driver::PressCancel(sheet);
  });
  Run();
  EXPECT_TRUE(states[IDC_TEST_EMAIL].enabled);
  // This shows that the first list still applies: with no list at all, the name would be enabled
  // too.
  EXPECT_FALSE(states[IDC_TEST_NAME].enabled);
}

TEST_F(ShellPageControlsTest, AnItemWithoutSystemInitialisesWithTheConsoleFontOnEveryChild) {
  // The font settings are stored before any page is made, so that all three sheets are created
  // with them.
  testsupport::SetConsoleText(kDisplaySettingsKey, kDialogFontValue, u"Tahoma");
  testsupport::SetConsoleDword(kDisplaySettingsKey, kDialogFontSizeValue, 10);
  struct Case {
    const char* what;
    const char16_t* systemText;  // null: no data object at all
  };
  for (const Case& c : {Case{"an empty system text", u""}, Case{"a blank one", u"  \t "},
                        Case{"no data object", nullptr}}) {
    // An empty text, a blank one and a missing data object must all lead to the same result: an
    // empty system name and two null handles.
    ContactPage* page = NewContact(c.systemText != nullptr ? DataObject(c.systemText) : nullptr);
    ASSERT_TRUE(Add(page));
    std::vector<LOGFONTW> fonts;
    int children = 0;
    Then([&](HWND sheet) {
      EXPECT_TRUE(page->SystemName().IsEmpty()) << c.what;
      EXPECT_EQ(page->System(), nullptr) << c.what;
      EXPECT_EQ(page->HostSystem(), nullptr) << c.what;
      HWND dialog = Driver::CurrentPage(sheet);
      for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
           child = GetWindow(child, GW_HWNDNEXT)) {
        ++children;
        auto font = reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0));
        // Each child must hold the page's own font handle, not merely a font that looks the same.
        EXPECT_EQ(font, page->PageFont()) << c.what;
        LOGFONTW description{};
        // GetObjectW returns the number of bytes it wrote, so only complete descriptions are kept;
        // a child without a readable font shows up as a count below 8.
        if (GetObjectW(font, sizeof(description), &description) == sizeof(description)) {
          fonts.push_back(description);
        }
      }
      Driver::PressOk(sheet);  // no system, so no error to report
    });
    EXPECT_EQ(Run(), 1) << c.what;
    // Five controls and three static texts make eight children.
    EXPECT_EQ(children, 8) << c.what;
    ASSERT_EQ(fonts.size(), 8u) << c.what;
    for (const LOGFONTW& font : fonts) {
      EXPECT_EQ(std::u16string(font.lfFaceName), u"Tahoma") << c.what;
      // The expected height comes from the conversion function, not from a fixed number, because
      // the setting is in points and lfHeight is not.
      EXPECT_EQ(font.lfHeight, CoreFontHeightForPoints(10)) << c.what;
    }
  }
  // Checked once for all three sheets: neither creating the page nor pressing OK may show a
  // message when there is no system.
  EXPECT_THAT(presenter().MessageBoxes(), testing::IsEmpty());
}

// The item's text is trimmed and upper-cased, so "  pagesys " becomes PAGESYS, and that name is
// used for the lookup.
TEST_F(ShellPageControlsTest, TheItemsSystemIsConvertedAndBothHandlesQueried) {
  testsupport::AddSystem(host(), "PAGESYS", "050300");
  ContactPage* page = NewContact(DataObject(u"  pagesys "));
  ASSERT_TRUE(Add(page));
  Then([&](HWND sheet) {
    EXPECT_EQ(page->SystemName(), u"PAGESYS");
    EXPECT_EQ(page->System(), ConsoleFindSystem(u"PAGESYS"));
    // This must hold before the comparison below, which reads the host handle through the pointer.
    ASSERT_NE(page->System(), nullptr);
    EXPECT_NE(page->HostSystem(), nullptr);
    EXPECT_EQ(page->HostSystem(), page->System()->hostSystem());
    Driver::PressCancel(sheet);
  });
  Run();
}

}  // namespace
}  // namespace pagetest
