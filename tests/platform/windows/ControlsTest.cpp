// The standard controls in a dialog: their messages, their state and what they tell the parent.
#include <gmock/gmock.h>

#include "platform/extras/HeadlessDriver.h"
#include "platform/win32/Controls.h"
#include "tests/platform/windows/WindowFixture.h"

namespace windowtest {
namespace {

using testing::ElementsAre;
using testing::Pair;
using win32::HeadlessDriver;

// Opens a modeless dialog holding a control under test and a second edit field, drives the control
// with window messages or HeadlessDriver's simulated input, and checks both its state and the
// notification codes that reached the parent. The dialog procedure is handed the address of the
// fixture's event record, which keeps growing until a test clears or replaces it. Expected lists
// therefore cover everything since the last reset, and loops over cases reset the record before
// opening the next dialog.
constexpr int kControl = 200;

class ControlsTest : public WindowFixture {
 protected:
  // A dialog with one control of the class and style.
  HWND Control(WORD classOrdinal, DWORD style, LPCWSTR text = u"", LPCWSTR className = nullptr) {
    win32::DialogTemplateWriter writer(DialogFrame(u"Controls"), false);
    // A field before the control takes the focus first, as in most dialogs.
    writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, 10, 30, 120, 12, kControl + 1, {}, kEdit, u""});
    // The class goes in by name if one is given and otherwise by ordinal. The test for nullptr has
    // to stay, because a string view cannot be built from a null pointer.
    writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0, 10, 10, 120, 14, kControl,
                className != nullptr ? std::u16string_view(className) : std::u16string_view(), classOrdinal, text});
    // Set on every call rather than once per fixture, because the case loops assign a fresh
    // DialogEvents just before they call this.
    events.endOnOkCancel = false;
    dialog = Keep(CreateDialogIndirectParamW(nullptr, writer.get(), nullptr, DialogRecorder,
                                             reinterpret_cast<LPARAM>(&events)));
    EXPECT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    return GetDlgItem(dialog, kControl);
  }
  // Returns the codes in the order they arrived, repeats included. The filter drops what the other
  // field (id 201) reports, such as its focus changes: (201, EN_KILLFOCUS), (200, BN_CLICKED)
  // gives just BN_CLICKED.
  std::vector<int> Notifications() const {
    std::vector<int> codes;
    for (auto [id, code] : events.commands) {
      if (id == kControl) codes.push_back(code);
    }
    return codes;
  }
  // Holds at most 63 characters and the terminator; a longer text comes back cut, so expected
  // texts must stay below that.
  std::u16string Text(HWND window) {
    WCHAR text[64] = {};
    GetWindowTextW(window, text, 64);
    return text;
  }

  // The open dialog writes here through the address it got at creation. Assigning a new value is
  // fine, since the object stays where it is.
  DialogEvents events;
  HWND dialog = nullptr;
};

// Only the automatic kinds change their own state: the check box alternates 1, 0, 1, the
// three-state box runs 1, 2, 0, and a radio button stays at 1 however often it is clicked. A plain
// BS_CHECKBOX reports the click and leaves the state to its parent. All kinds send one BN_CLICKED
// per click.
TEST_F(ControlsTest, ButtonsKeepTheirCheckStateByKind) {
  struct Case {
    const char* kind;
    DWORD style;
    std::vector<UINT> afterClicks;   // BM_GETCHECK after each of three clicks
    LRESULT dialogCode;
  };
  const Case cases[] = {
      {"push button", BS_PUSHBUTTON, {0, 0, 0}, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
      {"default push button", BS_DEFPUSHBUTTON, {0, 0, 0}, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
      {"check box", BS_CHECKBOX, {0, 0, 0}, DLGC_BUTTON},
      {"automatic check box", BS_AUTOCHECKBOX, {1, 0, 1}, DLGC_BUTTON},
      {"automatic three-state box", BS_AUTO3STATE, {1, 2, 0}, DLGC_BUTTON},
      {"automatic radio button", BS_AUTORADIOBUTTON, {1, 1, 1}, DLGC_BUTTON | DLGC_RADIOBUTTON},
  };
  for (const Case& c : cases) {
    // Without this reset the second case would find six BN_CLICKED codes instead of three.
    events = {};
    HWND button = Control(kButton, c.style, u"Button");
    EXPECT_EQ(SendMessageW(button, WM_GETDLGCODE, 0, 0), c.dialogCode) << c.kind;
    std::vector<UINT> checks;
    for (int click = 0; click < 3; ++click) {
      SendMessageW(button, BM_CLICK, 0, 0);
      // Read after each click, not once at the end, so that the whole cycle is compared.
      checks.push_back(static_cast<UINT>(SendMessageW(button, BM_GETCHECK, 0, 0)));
    }
    EXPECT_EQ(checks, c.afterClicks) << c.kind;
    EXPECT_THAT(Notifications(), ElementsAre(BN_CLICKED, BN_CLICKED, BN_CLICKED)) << c.kind;
    DestroyWindow(dialog);
  }
}

TEST_F(ControlsTest, SetCheckIsNotAClickAndDisabledButtonsIgnoreClicks) {
  HWND box = Control(kButton, BS_AUTOCHECKBOX, u"Hidden");
  SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  SendMessageW(box, BM_SETCHECK, BST_INDETERMINATE, 0);  // a two-state box cannot be indeterminate
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_TRUE(Notifications().empty());
  // The box is checked at this point. A message click and a simulated mouse click are both tried,
  // and the empty record afterwards shows that neither got through. The final state could not show
  // it, as three toggles from checked end unchecked just as one does.
  EnableWindow(box, FALSE);
  SendMessageW(box, BM_CLICK, 0, 0);
  EXPECT_FALSE(HeadlessDriver::Click(box));
  EXPECT_TRUE(Notifications().empty());
  EnableWindow(box, TRUE);
  EXPECT_TRUE(HeadlessDriver::Click(box));
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(GetFocus(), box);  // a click gives the button the focus
  // The new type replaces the old one in the window style. The mask is needed for the comparison
  // because the same word also carries bits such as WS_CHILD and WS_VISIBLE.
  SendMessageW(box, BM_SETSTYLE, BS_AUTO3STATE, TRUE);
  EXPECT_EQ(static_cast<UINT>(GetWindowLongW(box, GWL_STYLE)) & BS_TYPEMASK, BS_AUTO3STATE);
}

TEST_F(ControlsTest, AReleaseOutsideTheButtonIsNoClick) {
  HWND button = Control(kButton, BS_PUSHBUTTON, u"OK");
  // Pressing inside the button captures the mouse, which is why the button still receives the
  // release at x = 500. That point lies beyond its right edge: 120 dialog units are about 180
  // pixels at 6 pixels per 4 units.
  SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(GetCapture(), button);
  SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(500, 5));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_TRUE(Notifications().empty());
  // PressKey names no window, so the key reaches the button only because the mouse press left the
  // focus there. The single click also shows that the abandoned press left nothing pending.
  HeadlessDriver::PressKey(VK_SPACE);
  EXPECT_THAT(Notifications(), ElementsAre(BN_CLICKED));
}

TEST_F(ControlsTest, StaticsAreNoTabStopAndNotifyOnlyWithSsNotify) {
  HWND label = Control(kStatic, SS_LEFT, u"&Name:");
  EXPECT_EQ(SendMessageW(label, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
  HeadlessDriver::Click(label);
  EXPECT_TRUE(Notifications().empty());
  DestroyWindow(dialog);
  // SS_NOTIFY is given at creation, hence the second dialog. The record was just found empty and
  // needs no reset.
  label = Control(kStatic, SS_LEFT | SS_NOTIFY, u"Link");
  HeadlessDriver::Click(label);
  EXPECT_THAT(Notifications(), ElementsAre(STN_CLICKED));
  // A made-up handle is enough, since the test only stores it and reads it back. STM_SETICON
  // returns the previous icon, which is 0 for a label that had none.
  auto icon = reinterpret_cast<HICON>(static_cast<UINT_PTR>(0x5000));
  EXPECT_EQ(SendMessageW(label, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0), 0);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(label, STM_GETICON, 0, 0)), icon);
}

// Each accepted character sends EN_UPDATE and then EN_CHANGE, and a backspace counts as one more
// edit. With limit 2, "abc" gives two such pairs and then EN_MAXTEXT for the refused "c".
// Characters refused by ES_NUMBER or ES_READONLY send neither code.
TEST_F(ControlsTest, TypingHonoursTheEditsStylesAndLimit) {
  struct Case {
    const char* what;
    DWORD style;
    WPARAM limit;
    std::u16string typed;
    std::u16string text;
    std::vector<int> notifications;
  };
  const std::vector<int> twoChanges = {EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE};
  const Case cases[] = {
      {"plain", ES_AUTOHSCROLL, 0, u"ab", u"ab", twoChanges},
      {"backspace", ES_AUTOHSCROLL, 0, u"ab\b", u"a", {EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}},
      {"limit", ES_AUTOHSCROLL, 2, u"abc", u"ab", {EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_MAXTEXT}},
      {"numbers only", ES_NUMBER, 0, u"1a2", u"12", twoChanges},
      {"upper case", ES_UPPERCASE, 0, u"ab", u"AB", twoChanges},
      {"read-only", ES_READONLY, 0, u"ab", u"", {}},
      {"control characters are no text", 0, 0, u"a\tb\x1b", u"ab", twoChanges},
  };
  for (const Case& c : cases) {
    events = {};
    HWND edit = Control(kEdit, c.style);
    // A limit of 0 in the table means that none is set. Sending it would not forbid typing,
    // because EM_LIMITTEXT takes 0 as the largest limit.
    if (c.limit != 0) SendMessageW(edit, EM_LIMITTEXT, c.limit, 0);
    // Drops whatever was recorded during creation, so that only the typing is counted.
    events.commands.clear();
    ASSERT_TRUE(HeadlessDriver::TypeText(edit, c.typed)) << c.what;
    EXPECT_EQ(Text(edit), c.text) << c.what;
    std::vector<int> codes = Notifications();
    // The other field has the focus at first, so moving to this edit adds an EN_SETFOCUS that is
    // no part of the typing.
    codes.erase(std::remove(codes.begin(), codes.end(), EN_SETFOCUS), codes.end());
    EXPECT_EQ(codes, c.notifications) << c.what;
    DestroyWindow(dialog);
  }
}

TEST_F(ControlsTest, TheLimitBindsTypingNotWmSetText) {
  HWND edit = Control(kEdit, ES_AUTOHSCROLL);
  EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 32767);
  SendMessageW(edit, EM_SETLIMITTEXT, 3, 0);
  EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 3);
  events.commands.clear();
  SetWindowTextW(edit, u"TOOLONG");
  EXPECT_EQ(Text(edit), u"TOOLONG");
  EXPECT_THAT(Notifications(), ElementsAre(EN_UPDATE, EN_CHANGE));  // a single-line edit reports it
  // Replacing the text goes by way of typing and so meets the limit of 3: "abcd" ends as "abc",
  // although the seven characters set before it were accepted.
  HeadlessDriver::ReplaceText(edit, u"abcd");
  EXPECT_EQ(Text(edit), u"abc");
  SendMessageW(edit, EM_LIMITTEXT, 0, 0);
  EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
}

TEST_F(ControlsTest, SelectionAndReplacement) {
  HWND edit = Control(kEdit, ES_AUTOHSCROLL, u"PUBLIC");
  SendMessageW(edit, EM_SETSEL, 1, 3);
  DWORD start = 0, end = 0;
  EXPECT_EQ(SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end)), MAKELRESULT(1, 3));
  // The selection runs from 1 up to but not including 3, the "UB" of "PUBLIC", so the result is
  // "P" + "xx" + "LIC".
  SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(u"xx"));
  EXPECT_EQ(Text(edit), u"PxxLIC");
  // An end of -1 stands for the end of the text, which EM_GETSEL then reports as the real
  // position, 6.
  SendMessageW(edit, EM_SETSEL, 0, -1);
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(end, 6u);
  SendMessageW(edit, EM_SETREADONLY, TRUE, 0);
  EXPECT_NE(GetWindowLongW(edit, GWL_STYLE) & static_cast<LONG>(ES_READONLY), 0);
  HeadlessDriver::PressKey(VK_DELETE);
  EXPECT_EQ(Text(edit), u"PxxLIC");
  SendMessageW(edit, EM_SETREADONLY, FALSE, 0);
  HeadlessDriver::ReplaceText(edit, u"Z");
  EXPECT_EQ(Text(edit), u"Z");
  EXPECT_TRUE(SendMessageW(edit, EM_GETMODIFY, 0, 0));
}

TEST_F(ControlsTest, ComboBoxItemMessages) {
  HWND combo = Control(kComboBox, CBS_DROPDOWNLIST | CBS_SORT);
  for (LPCWSTR text : {u"QPRINT", u"PRT01", u"qgpl"}) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  auto text = [&](int index) {
    // The length excludes the terminator. CB_GETLBTEXT writes one all the same, and it lands on
    // the string's own terminating zero.
    std::u16string item(static_cast<std::size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0)), u'\0');
    SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(item.data()));
    return item;
  };
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(text(0), u"PRT01");  // sorted without regard to case
  EXPECT_EQ(text(1), u"qgpl");
  // CB_INSERTSTRING takes the position as given, even with CBS_SORT. The list is now "*ALL",
  // "PRT01", "qgpl", "QPRINT", and the indexes below refer to it. Position 9 is past the end and
  // is refused.
  EXPECT_EQ(SendMessageW(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(u"*ALL")), 0);
  EXPECT_EQ(SendMessageW(combo, CB_INSERTSTRING, 9, reinterpret_cast<LPARAM>(u"x")), CB_ERR);
  EXPECT_EQ(SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"QGPL")), 2);
  EXPECT_EQ(SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"QGP")), CB_ERR);
  EXPECT_EQ(SendMessageW(combo, CB_FINDSTRING, 2, reinterpret_cast<LPARAM>(u"q")), 3);  // after the start
  EXPECT_EQ(SendMessageW(combo, CB_FINDSTRING, 3, reinterpret_cast<LPARAM>(u"q")), 2);  // wraps
  EXPECT_EQ(SendMessageW(combo, CB_SETITEMDATA, 1, 0x77), TRUE);
  EXPECT_EQ(SendMessageW(combo, CB_GETITEMDATA, 1, 0), 0x77);
  EXPECT_EQ(SendMessageW(combo, CB_GETITEMDATA, 9, 0), CB_ERR);

  EXPECT_EQ(SendMessageW(combo, CB_SETCURSEL, 3, 0), 3);
  EXPECT_EQ(Text(combo), u"QPRINT");
  // Matches by prefix without regard to case and selects what it finds; a failed search leaves the
  // selection alone.
  EXPECT_EQ(SendMessageW(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"prt")), 1);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(SendMessageW(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(u"zz")), CB_ERR);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);  // unchanged
  // Returns the number of entries left. Removing entry 0 shifts the selected "PRT01" from 1 to 0;
  // the next deletion removes the selected entry itself, and so nothing stays selected.
  EXPECT_EQ(SendMessageW(combo, CB_DELETESTRING, 0, 0), 3);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 0);  // moved with its item
  EXPECT_EQ(SendMessageW(combo, CB_DELETESTRING, 0, 0), 2);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  EXPECT_EQ(SendMessageW(combo, CB_SETCURSEL, 7, 0), CB_ERR);
  EXPECT_TRUE(Notifications().empty());  // messages are not a person's choice
  SendMessageW(combo, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 0);
}

TEST_F(ControlsTest, APersonsChoiceInAComboBoxIsNotified) {
  HWND combo = Control(kComboBox, CBS_DROPDOWNLIST);
  for (LPCWSTR text : {u"850", u"37", u"500"}) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  events.commands.clear();
  ASSERT_TRUE(HeadlessDriver::ChooseComboEntry(combo, 2));
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(Text(combo), u"500");
  std::vector<int> codes = Notifications();
  codes.erase(std::remove(codes.begin(), codes.end(), CBN_SETFOCUS), codes.end());
  // In comctl32's order for a click on an entry of the open list.
  EXPECT_THAT(codes, ElementsAre(CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE));
  // Three entries have the indexes 0 to 2, so 3 is refused.
  EXPECT_FALSE(HeadlessDriver::ChooseComboEntry(combo, 3));
  events.commands.clear();
  HeadlessDriver::PressKey(VK_UP);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
  HeadlessDriver::TypeText(combo, u"8");
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 0);
  // The first code comes from the Up key, moving from 2 to 1. The other two come from typing "8",
  // which opens the list and selects "850". No focus code appears, since the combo box already had
  // the focus.
  EXPECT_EQ(Notifications(), (std::vector<int>{CBN_SELCHANGE, CBN_DROPDOWN, CBN_SELCHANGE}));
}

TEST_F(ControlsTest, ADropDownComboBoxIsTypedIntoThroughItsEdit) {
  HWND combo = Control(kComboBox, CBS_DROPDOWN);
  SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"QSYS"));
  // In this style the text lives in a child edit with id 1001. The limit set on the combo box is
  // passed on to it, and its changes reach the dialog under the combo box's id.
  HWND edit = GetDlgItem(combo, 1001);
  ASSERT_NE(edit, nullptr);
  SendMessageW(combo, CB_LIMITTEXT, 4, 0);
  EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 4);
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  EXPECT_EQ(Text(combo), u"QSYS");
  EXPECT_TRUE(Notifications().empty());  // setting the text is no edit change
  // Seven letters are typed against a limit of 4, so four edits are reported. The first letter
  // replaces the selected "QSYS" in a single edit, which is why the count is not five.
  HeadlessDriver::ReplaceText(combo, u"LIBRARY");
  EXPECT_EQ(Text(combo), u"LIBR");
  std::vector<int> codes = Notifications();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITCHANGE), 4);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), CBN_EDITUPDATE), 4);
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0), TRUE);
  EXPECT_TRUE(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
}

}  // namespace
}  // namespace windowtest
