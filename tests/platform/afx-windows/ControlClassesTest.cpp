// The control classes over the standard controls and the list view: what each wrapper reads
// and changes, and the dialog's focus moves.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/afx/CButton.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CEdit.h"
#include "platform/afx/CListCtrl.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"
#include "tests/platform/afx-windows/AfxWindowFixture.h"

namespace afxtest {
namespace {

using testing::ElementsAre;

constexpr int kList = 101, kCombo = 102, kEditId = 103, kApply = 104;

// Each test gets a fresh modeless dialog with four controls, and a wrapper object attached to each
// control. The wrappers are members, so they outlive the windows that TearDown destroys.
class ControlClassesTest : public AfxWindowFixture {
 protected:
  void SetUp() override {
    AfxWindowFixture::SetUp();
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&controls));
    // The order of these calls is the tab order: list, combo box, edit, button. The focus test
    // relies on the button following the edit. The list view is named by its class string, the
    // other three by their class atoms.
    writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT, 0, 7, 7, 180, 60, kList, u"SysListView32", 0, u""});
    writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN, 0, 7, 70, 80, 60, kCombo, {}, kComboBox, u""});
    writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, 90, 70, 60, 12, kEditId, {}, kEdit, u""});
    writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 7, 90, 50, 14, kApply, {}, kButton, u"Apply"});
    ASSERT_TRUE(dialog.CreateIndirect(writer.get()));
    dialog.ShowWindow(SW_SHOW);
    // Subclassing needs existing control windows, so it comes after CreateIndirect. It also enters
    // each wrapper in the permanent handle map, which is why CWnd::GetFocus can later return the
    // address of edit itself.
    ASSERT_TRUE(list.SubclassDlgItem(kList, &dialog));
    ASSERT_TRUE(combo.SubclassDlgItem(kCombo, &dialog));
    ASSERT_TRUE(edit.SubclassDlgItem(kEditId, &dialog));
    ASSERT_TRUE(apply.SubclassDlgItem(kApply, &dialog));
  }
  void TearDown() override {
    // The windows go before the base class flushes the temporary maps and before the wrapper
    // members are destructed.
    dialog.DestroyWindow();
    AfxWindowFixture::TearDown();
  }

  std::vector<int> SelectedRows() {
    std::vector<int> rows;
    // GetNextSelectedItem returns the row at the position and moves the position on to the next
    // selected row; it becomes null after the last one, which ends the loop.
    for (POSITION at = list.GetFirstSelectedItemPosition(); at != nullptr;) {
      rows.push_back(list.GetNextSelectedItem(at));
    }
    return rows;
  }

  win32::DialogTemplateWriter writer{DialogFrame(u"Controls"), false};
  CDialog dialog;
  CListCtrl list;
  CComboBox combo;
  CEdit edit;
  CButton apply;
};

TEST_F(ControlClassesTest, AListKeepsColumnsRowsTextsDataAndTheSelection) {
  EXPECT_EQ(list.InsertColumn(0, u"Session", LVCFMT_LEFT, 60), 0);
  EXPECT_EQ(list.InsertColumn(1, u"User", LVCFMT_LEFT, 40), 1);
  EXPECT_EQ(list.GetColumnWidth(0), 60);
  ASSERT_TRUE(list.SetColumnWidth(1, 45));
  EXPECT_EQ(list.GetColumnWidth(1), 45);
  // The list stores only the addresses of these elements, so the array has to live as long as the
  // rows' data is read. Row 2 holds the address of ids[2] and so leads back to 33.
  long long ids[] = {11, 22, 33};
  for (int row = 0; row < 3; ++row) {
    // The rows are named PCA, PCB and PCC, and InsertItem returns the index at which the row
    // landed.
    EXPECT_EQ(list.InsertItem(row, (u"PC" + std::u16string(1, static_cast<char16_t>(u'A' + row))).c_str()), row);
    ASSERT_TRUE(list.SetItemText(row, 1, u"QUSER"));
    ASSERT_TRUE(list.SetItemData(row, reinterpret_cast<DWORD_PTR>(&ids[row])));
  }
  EXPECT_EQ(list.GetItemCount(), 3);
  EXPECT_EQ(list.GetItemText(1, 0), u"PCB");
  EXPECT_EQ(list.GetItemText(2, 1), u"QUSER");
  EXPECT_EQ(*reinterpret_cast<long long*>(list.GetItemData(2)), 33);
  // A text longer than the first buffer comes back whole.
  std::u16string longText(300, u'x');
  ASSERT_TRUE(list.SetItemText(0, 1, longText.c_str()));
  EXPECT_EQ(list.GetItemText(0, 1), longText.c_str());

  EXPECT_TRUE(SelectedRows().empty());
  list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(list.GetSelectedCount(), 2u);
  EXPECT_THAT(SelectedRows(), ElementsAre(0, 2));
  EXPECT_EQ(list.GetItemState(2, LVIS_SELECTED), static_cast<UINT>(LVIS_SELECTED));
  // Deleting row 0 moves the others up by one while each keeps its selection, so the selected PCC
  // goes from row 2 to row 1.
  ASSERT_TRUE(list.DeleteItem(0));
  EXPECT_THAT(SelectedRows(), ElementsAre(1));
  EXPECT_EQ(list.GetItemText(1, 0), u"PCC");
  ASSERT_TRUE(list.DeleteAllItems());
  EXPECT_EQ(list.GetItemCount(), 0);
  EXPECT_EQ(list.GetItemText(5, 0), u"");  // a missing row reads empty
}

TEST_F(ControlClassesTest, StylesChangeOnlyWhereAsked) {
  EXPECT_EQ(list.GetStyle() & LVS_SHOWSELALWAYS, 0u);
  // The first argument lists the bits to remove and the second the bits to add. The result is true
  // only if the style really changed, which the repeated call below shows.
  EXPECT_TRUE(list.ModifyStyle(0, LVS_SHOWSELALWAYS));
  EXPECT_EQ(list.GetStyle() & (LVS_SHOWSELALWAYS | LVS_REPORT | WS_VISIBLE),
            static_cast<DWORD>(LVS_SHOWSELALWAYS | LVS_REPORT | WS_VISIBLE));
  EXPECT_FALSE(list.ModifyStyle(0, LVS_SHOWSELALWAYS));  // nothing left to change
  // A nonzero third argument makes the call follow up with SetWindowPos using these flags, so the
  // frame is recalculated for the new edge.
  EXPECT_TRUE(edit.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED));
  EXPECT_NE(edit.GetExStyle() & WS_EX_CLIENTEDGE, 0u);
  EXPECT_TRUE(edit.ModifyStyleEx(WS_EX_CLIENTEDGE, 0));
  EXPECT_EQ(edit.GetExStyle() & WS_EX_CLIENTEDGE, 0u);
}

TEST_F(ControlClassesTest, AComboBoxsEntriesAndSelection) {
  EXPECT_EQ(combo.AddString(u"*LIBL"), 0);
  EXPECT_EQ(combo.AddString(u"*ALL"), 1);
  // Inserting at 0 shifts the earlier entries, leaving *CURLIB at 0, *LIBL at 1 and *ALL at 2; the
  // indexes below count on this order.
  EXPECT_EQ(combo.InsertString(0, u"*CURLIB"), 0);
  EXPECT_EQ(combo.GetCount(), 3);
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  // A start of -1 searches from the first entry. The match is by prefix and ignores case, so "*a"
  // finds *ALL.
  EXPECT_EQ(combo.SelectString(-1, u"*a"), 2);
  EXPECT_EQ(combo.GetCurSel(), 2);
  EXPECT_EQ(combo.FindStringExact(-1, u"*libl"), 1);
  EXPECT_EQ(combo.FindString(-1, u"*X"), CB_ERR);
  ASSERT_NE(combo.SetItemData(1, 77), CB_ERR);
  EXPECT_EQ(combo.GetItemData(1), 77u);
  CString text;
  EXPECT_EQ(combo.GetLBText(0, text), 7);
  EXPECT_EQ(text, u"*CURLIB");
  // A failed read also empties the string, so the *CURLIB from the call before does not linger.
  EXPECT_EQ(combo.GetLBText(9, text), CB_ERR);
  EXPECT_TRUE(text.IsEmpty());
  combo.DeleteString(0);
  EXPECT_EQ(combo.GetCount(), 2);
  combo.ResetContent();
  EXPECT_EQ(combo.GetCount(), 0);
}

TEST_F(ControlClassesTest, AnEditsLimitSelectionAndModification) {
  edit.SetLimitText(10);
  EXPECT_EQ(edit.GetLimitText(), 10u);
  edit.SetWindowText(u"QPRINT");
  // The end of a selection is exclusive: 1 to 3 covers the P and R of QPRINT, so replacing them
  // with XY gives QXYINT.
  edit.SetSel(1, 3);
  int start = -1, end = -1;
  edit.GetSel(start, end);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 3);
  edit.ReplaceSel(u"XY");
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, u"QXYINT");
  // SetWindowText clears the modified flag and ReplaceSel sets it, so the flag seen here comes
  // from the replacement.
  EXPECT_TRUE(edit.GetModify());
  edit.SetModify(FALSE);
  EXPECT_FALSE(edit.GetModify());
}

TEST_F(ControlClassesTest, AButtonsStyleAndCheckAndTheDialogsFocusMoves) {
  // The mask keeps only the button's type bits, so other style bits cannot disturb the comparison.
  EXPECT_EQ(apply.GetButtonStyle() & BS_TYPEMASK, static_cast<UINT>(BS_PUSHBUTTON));
  apply.SetButtonStyle(BS_DEFPUSHBUTTON);
  EXPECT_EQ(apply.GetButtonStyle() & BS_TYPEMASK, static_cast<UINT>(BS_DEFPUSHBUTTON));
  EXPECT_EQ(apply.GetCheck(), BST_UNCHECKED);

  dialog.GotoDlgCtrl(&combo);
  // A drop-down combo box hands the focus on to its inner edit, so the focus may be on a child of
  // the combo box.
  EXPECT_TRUE(GetFocus() == combo.m_hWnd || IsChild(combo.m_hWnd, GetFocus()));
  dialog.GotoDlgCtrl(&edit);
  EXPECT_EQ(GetFocus(), edit.m_hWnd);
  dialog.NextDlgCtrl();
  EXPECT_EQ(GetFocus(), apply.m_hWnd);
  dialog.PrevDlgCtrl();
  EXPECT_EQ(GetFocus(), edit.m_hWnd);
  // The comparison is by address: edit is permanently attached to the focused window, so no
  // temporary wrapper is made for it.
  EXPECT_EQ(CWnd::GetFocus(), &edit);
}

}  // namespace
}  // namespace afxtest
