// The data exchange routines on a modeless dialog's controls, in both directions: numbers
// parsed and refused by type, radio groups, check boxes, combo boxes by index and by text, and
// DDX_Control subclassing a control once.
#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "platform/afx/AfxDDX.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CDialog.h"
#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/Controls.h"
#include "tests/platform/afx-windows/AfxWindowFixture.h"

namespace afxtest {
namespace {

constexpr int kNumber = 101, kFirst = 102, kSecond = 103, kThird = 104, kAfterGroup = 105,
              kCheck = 106, kDropDown = 107, kDropList = 108;

// A modeless dialog whose exchange the test gives.
class ExchangeDialog : public CDialog {
 public:
  // The default does nothing but must be callable, because the dialog already exchanges data while
  // it is initialised inside CreateIndirect, before a test has given its own routine. An empty
  // std::function would throw there.
  std::function<void(CDataExchange*)> exchange = [](CDataExchange*) {};

 protected:
  // UpdateData arrives here in both directions; dx carries the direction, so one lambda can serve
  // to load and to save.
  void DoDataExchange(CDataExchange* dx) override { exchange(dx); }
};

class DataExchangeTest : public AfxWindowFixture {
 protected:
  void SetUp() override {
    AfxWindowFixture::SetUp();
    writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, 7, 7, 60, 12, kNumber, {}, kEdit, u""});
    // WS_GROUP marks where a radio group begins. First, Second and Third form one group, and the
    // same style on the button after them ends it, which is the boundary that DDX_Radio has to
    // respect.
    writer.Add({WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, 0, 7, 22, 60, 10, kFirst, {}, kButton, u"First"});
    writer.Add({WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, 7, 34, 60, 10, kSecond, {}, kButton, u"Second"});
    writer.Add({WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, 7, 46, 60, 10, kThird, {}, kButton, u"Third"});
    writer.Add({WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, 0, 7, 58, 60, 10, kAfterGroup, {}, kButton, u"Other"});
    writer.Add({WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTOCHECKBOX, 0, 7, 70, 60, 10, kCheck, {}, kButton, u"Check"});
    writer.Add({WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, 0, 80, 7, 60, 60, kDropDown, {}, kComboBox, u""});
    writer.Add({WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0, 80, 25, 60, 60, kDropList, {}, kComboBox, u""});
    ASSERT_TRUE(dialog.CreateIndirect(writer.get()));
    dialog.ShowWindow(SW_SHOW);  // the driver types only into visible windows
    // Neither combo box sorts, so both hold Print at 0, Printer at 1 and Plotter at 2; the tests
    // use these indexes. Print is also a prefix of Printer, which lets prefix and exact searches
    // be told apart.
    for (int combo : {kDropDown, kDropList}) {
      for (LPCWSTR entry : {u"Print", u"Printer", u"Plotter"}) {
        SendDlgItemMessageW(dialog.m_hWnd, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
      }
    }
  }
  void TearDown() override {
    dialog.DestroyWindow();
    AfxWindowFixture::TearDown();
  }
  HWND Item(int id) { return GetDlgItem(dialog.m_hWnd, id); }
  CString Text(int id) {
    // The zeroed buffer reads as empty text if nothing is copied; at most 63 characters and the
    // terminator fit.
    WCHAR text[64] = {};
    GetWindowTextW(Item(id), text, 64);
    return CString(text);
  }
  // Saves with the exchange given; the number of boxes shown is checked by the caller.
  BOOL Save(std::function<void(CDataExchange*)> exchange) {
    // The dialog keeps this function after the call, while the tests' lambdas capture locals by
    // reference. UpdateData must therefore not run again after those locals are gone unless a new
    // exchange has been given.
    dialog.exchange = std::move(exchange);
    return dialog.UpdateData(TRUE);
  }
  BOOL Load(std::function<void(CDataExchange*)> exchange) {
    dialog.exchange = std::move(exchange);
    // FALSE moves the members into the controls, the opposite of Save.
    return dialog.UpdateData(FALSE);
  }

  win32::DialogTemplateWriter writer{DialogFrame(u"Exchange"), false};
  ExchangeDialog dialog;
};

// Saves `text` from the number edit into a member of type Number.
template <class Number>
struct NumberCase {
  const char16_t* text;
  bool accepted;
  // Compared only when the text is accepted; refused cases just fill it with 0.
  Number value;
};

// This is a free function, so it cannot reach the fixture's protected members; the caller passes
// in the save routine and the presenter instead.
template <class Number>
void CheckNumbers(DataExchangeTest& test, HWND edit, const std::vector<NumberCase<Number>>& cases,
                  const char16_t* refusal, std::function<BOOL(std::function<void(CDataExchange*)>)> save,
                  win32::HeadlessPresenter& presenter) {
  for (const auto& c : cases) {
    SetWindowTextW(edit, c.text);
    // No case has 77 as its value, so a save that wrongly stored something, or stored nothing, is
    // noticed.
    Number value = 77;
    // Boxes pile up in the presenter over all cases and all three calls in the test, so each case
    // compares against the count just before its own save.
    std::size_t boxesBefore = presenter.MessageBoxes().size();
    EXPECT_EQ(save([&](CDataExchange* dx) { DDX_Text(dx, kNumber, value); }), c.accepted ? TRUE : FALSE)
        << win32::Utf16ToUtf8(c.text);
    if (c.accepted) {
      EXPECT_EQ(value, c.value) << win32::Utf16ToUtf8(c.text);
      EXPECT_EQ(presenter.MessageBoxes().size(), boxesBefore);
    } else {
      EXPECT_EQ(value, 77) << win32::Utf16ToUtf8(c.text);  // a refused text changes nothing
      // Stops the helper if no box was shown, since back() on an empty list would be undefined.
      ASSERT_EQ(presenter.MessageBoxes().size(), boxesBefore + 1);
      EXPECT_EQ(presenter.MessageBoxes().back().text, refusal);
      EXPECT_EQ(GetFocus(), edit);
    }
  }
}

TEST_F(DataExchangeTest, NumbersAreParsedOrRefusedByTheirType) {
  auto save = [this](std::function<void(CDataExchange*)> exchange) { return Save(std::move(exchange)); };
  // The cases sit on the edges of a 32-bit int: -2147483648 is taken and 2147483648, one past the
  // largest value, is refused. The minimum is written as -2147483647 - 1 because 2147483648 itself
  // does not fit an int literal. Blanks around a number are accepted, but not between digits.
  CheckNumbers<int>(*this, Item(kNumber),
                    {{u"42", true, 42}, {u"  -7 ", true, -7}, {u"+3", true, 3},
                     {u"-2147483648", true, -2147483647 - 1}, {u"2147483648", false, 0},
                     {u"", false, 0}, {u"4x", false, 0}, {u"-", false, 0}, {u"1 2", false, 0}},
                    u"Please enter an integer.", save, presenter());
  // The unsigned range ends at 4294967295, so one more is refused, as is a minus sign, and the box
  // asks for a positive integer.
  CheckNumbers<UINT>(*this, Item(kNumber),
                     {{u"0", true, 0u}, {u"4294967295", true, 4294967295u}, {u"-1", false, 0u},
                      {u"4294967296", false, 0u}},
                     u"Please enter a positive integer.", save, presenter());
  CheckNumbers<long>(*this, Item(kNumber), {{u"-9", true, -9L}, {u"x", false, 0L}},
                     u"Please enter an integer.", save, presenter());
}

TEST_F(DataExchangeTest, NumbersAreShownInDecimal) {
  int negative = -42;
  // The largest unsigned value would read as -1 if it were formatted as a signed number.
  UINT large = 4294967295u;
  ASSERT_TRUE(Load([&](CDataExchange* dx) { DDX_Text(dx, kNumber, negative); }));
  EXPECT_EQ(Text(kNumber), u"-42");
  ASSERT_TRUE(Load([&](CDataExchange* dx) { DDX_Text(dx, kNumber, large); }));
  EXPECT_EQ(Text(kNumber), u"4294967295");
}

TEST_F(DataExchangeTest, TheRadioGroupEndsAtTheNextGroup) {
  // The value is a zero-based place in the group that starts at kFirst, so 2 stands for kThird.
  int choice = 2;
  ASSERT_TRUE(Load([&](CDataExchange* dx) { DDX_Radio(dx, kFirst, choice); }));
  EXPECT_EQ(IsDlgButtonChecked(dialog.m_hWnd, kFirst), static_cast<UINT>(BST_UNCHECKED));
  EXPECT_EQ(IsDlgButtonChecked(dialog.m_hWnd, kThird), static_cast<UINT>(BST_CHECKED));
  // Both kThird and this button are now checked. A scan that ran past the group's end would meet
  // this one as index 3, but the save must still give 2.
  CheckDlgButton(dialog.m_hWnd, kAfterGroup, BST_CHECKED);  // another group's button
  // 9 is no place in the group, so the 2 expected below can only come from the save.
  choice = 9;
  ASSERT_TRUE(Save([&](CDataExchange* dx) { DDX_Radio(dx, kFirst, choice); }));
  EXPECT_EQ(choice, 2);
  // With no button of the group checked the save gives -1, even though the next group's button is
  // still checked.
  CheckDlgButton(dialog.m_hWnd, kThird, BST_UNCHECKED);
  ASSERT_TRUE(Save([&](CDataExchange* dx) { DDX_Radio(dx, kFirst, choice); }));
  EXPECT_EQ(choice, -1);
}

TEST_F(DataExchangeTest, CheckBoxesAndComboIndexes) {
  int check = BST_CHECKED;
  int index = 1;
  ASSERT_TRUE(Load([&](CDataExchange* dx) {
    DDX_Check(dx, kCheck, check);
    DDX_CBIndex(dx, kDropList, index);
  }));
  EXPECT_EQ(IsDlgButtonChecked(dialog.m_hWnd, kCheck), static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(Text(kDropList), u"Printer");
  CheckDlgButton(dialog.m_hWnd, kCheck, BST_UNCHECKED);
  // Selecting -1 clears the selection, which the save then reports as index -1.
  SendMessageW(Item(kDropList), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  ASSERT_TRUE(Save([&](CDataExchange* dx) {
    DDX_Check(dx, kCheck, check);
    DDX_CBIndex(dx, kDropList, index);
  }));
  EXPECT_EQ(check, BST_UNCHECKED);
  EXPECT_EQ(index, -1);
}

TEST_F(DataExchangeTest, ComboTextsSelectByPrefixOrExactlyAndElseGoIntoTheEdit) {
  struct Case {
    bool exact;
    const char16_t* value;
    int selected;
    const char16_t* shown;
  };
  const Case cases[] = {
      {false, u"Pri", 0, u"Print"},       // the first entry that begins with it
      {true, u"Pri", -1, u"Pri"},         // no entry equals it: typed into the edit
      {true, u"printer", 1, u"Printer"},  // equal but for case
      {false, u"Fax", -1, u"Fax"},
  };
  for (const Case& c : cases) {
    // Clears what the previous case selected; otherwise entry 0 from the first case could still be
    // selected when the second expects -1.
    SendMessageW(Item(kDropDown), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    CString value = c.value;
    ASSERT_TRUE(Load([&](CDataExchange* dx) {
      if (c.exact) {
        DDX_CBStringExact(dx, kDropDown, value);
      } else {
        DDX_CBString(dx, kDropDown, value);
      }
    }));
    EXPECT_EQ(SendMessageW(Item(kDropDown), CB_GETCURSEL, 0, 0), c.selected) << win32::Utf16ToUtf8(c.value);
    EXPECT_EQ(Text(kDropDown), c.shown) << win32::Utf16ToUtf8(c.value);
  }
  // Saving reads a drop-down's edit, and a drop-down list's selected entry.
  SetWindowTextW(Item(kDropDown), u"Typed");
  // A drop-down list has no edit to type into, so its text comes from selected entry 2, Plotter.
  SendMessageW(Item(kDropList), CB_SETCURSEL, 2, 0);
  CString typed, chosen;
  ASSERT_TRUE(Save([&](CDataExchange* dx) {
    DDX_CBString(dx, kDropDown, typed);
    DDX_CBString(dx, kDropList, chosen);
  }));
  EXPECT_EQ(typed, u"Typed");
  EXPECT_EQ(chosen, u"Plotter");
}

TEST_F(DataExchangeTest, MaxCharsLimitsTypingWhenLoadingAndRefusesLongerTextWhenSaving) {
  CString text = u"AB";
  // Each DDV_MaxChars must directly follow the DDX call for its control, because it applies to the
  // control exchanged last. That is how the edit gets a limit of 3 and the combo box a limit of 4.
  ASSERT_TRUE(Load([&](CDataExchange* dx) {
    DDX_Text(dx, kNumber, text);
    DDV_MaxChars(dx, text, 3);
    DDX_CBString(dx, kDropDown, text);
    DDV_MaxChars(dx, text, 4);
  }));
  // AB leaves room for one more character under the limit of 3, so only the C is taken; the combo
  // box, with its limit of 4, takes C and D.
  EXPECT_TRUE(win32::HeadlessDriver::TypeText(Item(kNumber), u"CDE"));
  EXPECT_EQ(Text(kNumber), u"ABC");
  EXPECT_TRUE(win32::HeadlessDriver::TypeText(Item(kDropDown), u"CDE"));
  EXPECT_EQ(Text(kDropDown), u"ABCD");
  // The limit holds back typing but not SetWindowTextW, so a text of four characters gets in and
  // the check on saving has to refuse it.
  SetWindowTextW(Item(kNumber), u"ABCD");
  EXPECT_FALSE(Save([&](CDataExchange* dx) {
    DDX_Text(dx, kNumber, text);
    DDV_MaxChars(dx, text, 3);
  }));
  ASSERT_EQ(presenter().MessageBoxes().size(), 1u);
  EXPECT_EQ(presenter().MessageBoxes()[0].text, u"Please enter no more than 3 characters.");
}

TEST_F(DataExchangeTest, DdxControlSubclassesTheControlOnce) {
  CComboBox combo;
  auto bind = [&](CDataExchange* dx) { DDX_Control(dx, kDropList, combo); };
  // The first exchange attaches the wrapper, and it does so when loading as well as when saving.
  ASSERT_TRUE(Load(bind));
  EXPECT_EQ(combo.m_hWnd, Item(kDropList));
  EXPECT_EQ(CWnd::FromHandlePermanent(Item(kDropList)), &combo);
  ASSERT_TRUE(Save(bind));  // bound already: nothing changes
  EXPECT_EQ(combo.GetCount(), 3);
  CString entry;
  combo.GetLBText(1, entry);
  EXPECT_EQ(entry, u"Printer");
  // combo is a local and ends with this test body, while the control lives on until TearDown
  // destroys the dialog, so the two are separated here.
  combo.UnsubclassWindow();
}

}  // namespace
}  // namespace afxtest
