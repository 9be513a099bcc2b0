// The report list view: columns, items and their texts and data, state changes with their
// notifications (and a parent that refuses one), selection rules, deletion notices, and what a
// person's clicks on rows cause.
#include <gmock/gmock.h>

#include "platform/extras/HeadlessDriver.h"
#include "platform/win32/CommCtrl.h"
#include "tests/platform/windows/WindowFixture.h"

namespace windowtest {
namespace {

using testing::ElementsAre;
using win32::HeadlessDriver;

constexpr int kList = 300;

// The fields of NMLISTVIEW that the tests compare, copied because the structure is valid only
// during the notification. The changed field holds LVIF_ bits, which tell a text change from a
// state change.
struct Change {
  int item;
  UINT oldState;
  UINT newState;
  UINT changed;
};

// The list view's parent: records its notifications and can refuse changes.
struct ListEvents {
  // The codes of all notifications from the list in order of arrival, including those that also go
  // into one of the vectors below.
  std::vector<UINT> codes;
  std::vector<Change> changes;
  // The row's index at the time of the notice, with the data it was inserted with.
  std::vector<std::pair<int, LPARAM>> deleted;
  std::vector<NMITEMACTIVATE> activations;
  std::vector<HWND> contextMenus;
  bool refuseChanges = false;
  // Makes NM_RCLICK return TRUE, which tells the list that the click is dealt with.
  bool handleRightClick = false;
};

INT_PTR CALLBACK ListParent(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    return TRUE;
  }
  auto* events = reinterpret_cast<ListEvents*>(GetWindowLongPtrW(dialog, DWLP_USER));
  // Messages that come before WM_INITDIALOG find no record yet and are left to the default
  // handling.
  if (events == nullptr) return FALSE;
  if (message == WM_CONTEXTMENU) {
    events->contextMenus.push_back(reinterpret_cast<HWND>(wParam));
    return TRUE;
  }
  if (message != WM_NOTIFY) return FALSE;
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (header->idFrom != kList) return FALSE;
  events->codes.push_back(header->code);
  auto* list = reinterpret_cast<NMLISTVIEW*>(lParam);
  LRESULT result = 0;
  switch (header->code) {
    // TRUE forbids the change; the list then keeps its old state and sends no LVN_ITEMCHANGED.
    case LVN_ITEMCHANGING: result = events->refuseChanges ? TRUE : FALSE; break;
    case LVN_ITEMCHANGED: events->changes.push_back({list->iItem, list->uOldState, list->uNewState, list->uChanged}); break;
    case LVN_DELETEITEM: events->deleted.emplace_back(list->iItem, list->lParam); break;
    case NM_CLICK:
    case NM_DBLCLK:
    case NM_RCLICK:
      events->activations.push_back(*reinterpret_cast<NMITEMACTIVATE*>(lParam));
      result = header->code == NM_RCLICK && events->handleRightClick ? TRUE : FALSE;
      break;
    default: break;
  }
  // The return value of a dialog procedure only says whether the message was handled. The answer
  // to a notification travels through DWLP_MSGRESULT, and without this line neither a refusal nor
  // a handled right click would reach the list.
  SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
  return TRUE;
}

class ListViewTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES};
    // The list view class has to be registered before Open, since a dialog cannot be created with
    // a control of an unknown class.
    ASSERT_TRUE(InitCommonControlsEx(&controls));
  }

  // Gives each test the same start: two columns and three rows with the data 1000 to 1002. The
  // style is added to the report style, so a test passes only what it needs beyond that.
  HWND Open(DWORD style) {
    win32::DialogTemplateWriter writer(DialogFrame(u"Sessions"), false);
    writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | style, 0, 7, 7, 180, 90, kList,
                WC_LISTVIEWW, 0, u""});
    dialog = Keep(CreateDialogIndirectParamW(nullptr, writer.get(), nullptr, ListParent, reinterpret_cast<LPARAM>(&events)));
    EXPECT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    list = GetDlgItem(dialog, kList);
    for (auto [text, width] : {std::pair{u"User", 80}, std::pair{u"Workstation", 100}}) {
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT | LVCF_WIDTH;
      column.pszText = const_cast<LPWSTR>(text);
      column.cx = width;
      // The index 9 lies past the last column, so each column is appended at the right: "User"
      // becomes column 0 and "Workstation" column 1.
      SendMessageW(list, LVM_INSERTCOLUMNW, 9, reinterpret_cast<LPARAM>(&column));
    }
    for (int row = 0; row < 3; ++row) Insert(row, kUsers[row], kStations[row], 1000 + row);
    // Drops what filling the list has caused, so the tests count from an empty record. It resets
    // the two flags as well, so they have to be set after Open.
    events = {};
    return list;
  }

  // Inserting sets only the text and data of the row itself; the second column needs a message of
  // its own, sent to the index the list returned. One call thus causes three notifications: the
  // insertion, then the question and the report for the second text.
  int Insert(int at, LPCWSTR user, LPCWSTR station, LPARAM data) {
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = at;
    item.pszText = const_cast<LPWSTR>(user);
    item.lParam = data;
    int index = static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    item.iSubItem = 1;
    item.pszText = const_cast<LPWSTR>(station);
    SendMessageW(list, LVM_SETITEMTEXTW, index, reinterpret_cast<LPARAM>(&item));
    return index;
  }

  // The row goes into wParam and the column into the structure. The buffer starts out zeroed, so a
  // text that cannot be read comes back empty.
  std::u16string Text(int row, int subItem) {
    WCHAR text[32] = {};
    LVITEMW item{};
    item.iSubItem = subItem;
    item.pszText = text;
    item.cchTextMax = 32;
    SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
    return text;
  }

  std::vector<int> Selected() {
    std::vector<int> rows;
    // The search begins after the given row, so -1 includes row 0, and each hit is the start of
    // the next search. With rows 1 and 2 selected it goes -1, 1, 2 and ends when the list returns
    // -1.
    for (int row = -1; (row = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, row, LVNI_SELECTED))) != -1;) rows.push_back(row);
    return rows;
  }

  // Only the bits in the mask are changed. Row -1 addresses all rows at once.
  void SetState(int row, UINT state, UINT mask) {
    LVITEMW item{};
    item.state = state;
    item.stateMask = mask;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  }

  static constexpr LPCWSTR kUsers[3] = {u"ANNA", u"BERT", u"CARL"};
  static constexpr LPCWSTR kStations[3] = {u"PC01", u"PC02", u"PC03"};
  // The dialog holds a pointer to this record, and rows released during its destruction still
  // report here, so it has to live as long as the dialog.
  ListEvents events;
  HWND dialog = nullptr;
  HWND list = nullptr;
};

TEST_F(ListViewTest, ItemsColumnsTextsAndData) {
  Open(0);
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(Text(1, 0), u"BERT");
  EXPECT_EQ(Text(2, 1), u"PC03");
  // The new row pushes BERT from row 1 to row 2.
  EXPECT_EQ(Insert(1, u"DORA", u"PC04", 77), 1);
  EXPECT_EQ(Text(2, 0), u"BERT");
  LVITEMW item{};
  item.mask = LVIF_PARAM | LVIF_STATE;
  item.iItem = 1;
  // The state is returned only for the bits in this mask.
  item.stateMask = LVIS_SELECTED;
  ASSERT_TRUE(SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  EXPECT_EQ(item.lParam, 77);
  EXPECT_EQ(item.state, 0u);
  // There are four rows now, so index 9 names none.
  item.iItem = 9;
  EXPECT_FALSE(SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  EXPECT_THAT(events.codes, ElementsAre(LVN_INSERTITEM, LVN_ITEMCHANGING, LVN_ITEMCHANGED));  // the second text
  EXPECT_EQ(events.changes.back().changed, LVIF_TEXT);

  EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 1, 0), 100);
  SendMessageW(list, LVM_SETCOLUMNWIDTH, 1, LVSCW_AUTOSIZE_USEHEADER);
  // Eleven characters of 6 pixels and 12 of padding make 78; the station names have only four
  // characters, so the header decides.
  EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 1, 0), 11 * 6 + 12);  // "Workstation" is the widest
  // The result is the previous extended style, here none.
  EXPECT_EQ(SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT), 0);
  EXPECT_EQ(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0), static_cast<LRESULT>(LVS_EX_FULLROWSELECT));
}

TEST_F(ListViewTest, StateChangesAreAskedAndReported) {
  Open(0);
  // Both bits change in one call and are reported as one change.
  SetState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ASSERT_EQ(events.changes.size(), 1u);
  EXPECT_EQ(events.changes[0].item, 1);
  EXPECT_EQ(events.changes[0].oldState, 0u);
  EXPECT_EQ(events.changes[0].newState, LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_EQ(events.changes[0].changed, LVIF_STATE);
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMSTATE, 1, LVIS_SELECTED), static_cast<LRESULT>(LVIS_SELECTED));
  SetState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_THAT(Selected(), ElementsAre(1, 2));  // several rows may be selected
  EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 2);  // one has the focus
  EXPECT_EQ(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 2);
  events.changes.clear();
  events.refuseChanges = true;
  // The refusal holds for each row: both stay selected and no change is reported.
  SetState(-1, 0, LVIS_SELECTED);
  EXPECT_THAT(Selected(), ElementsAre(1, 2));
  EXPECT_TRUE(events.changes.empty());
  events.refuseChanges = false;
  SetState(-1, 0, LVIS_SELECTED);
  EXPECT_THAT(Selected(), ElementsAre());
  // Only rows 1 and 2 had the bit to lose; row 0 was not selected and reports nothing.
  EXPECT_EQ(events.changes.size(), 2u);
}

TEST_F(ListViewTest, SingleSelectionTakesTheSelectionFromTheOthers) {
  Open(LVS_SINGLESEL);
  SetState(0, LVIS_SELECTED, LVIS_SELECTED);
  SetState(2, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_THAT(Selected(), ElementsAre(2));
  // Three changes from two calls: row 0 gains the selection, row 0 loses it, row 2 gains it.
  ASSERT_EQ(events.changes.size(), 3u);
  EXPECT_EQ(events.changes[1].item, 0);  // the old row loses it before the new one has it
  EXPECT_EQ(events.changes[1].newState, 0u);
}

TEST_F(ListViewTest, DeletingRowsReportsEachWithItsData) {
  Open(0);
  EXPECT_TRUE(SendMessageW(list, LVM_DELETEITEM, 1, 0));
  EXPECT_EQ(Text(1, 0), u"CARL");
  EXPECT_FALSE(SendMessageW(list, LVM_DELETEITEM, 5, 0));
  EXPECT_TRUE(SendMessageW(list, LVM_DELETEALLITEMS, 0, 0));
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 0);
  // Deleting BERT moved CARL from row 2 to row 1, and the failed deletion of row 5 left no entry.
  // Clearing the list reports CARL as row 1, so the indexes do not shift while the rows go.
  EXPECT_THAT(events.deleted, ElementsAre(std::pair{1, LPARAM{1001}}, std::pair{0, LPARAM{1000}}, std::pair{1, LPARAM{1002}}));
  Insert(0, u"EVA", u"PC09", 42);
  events.deleted.clear();
  DestroyWindow(dialog);  // destroying the control releases its rows too
  EXPECT_THAT(events.deleted, ElementsAre(std::pair{0, LPARAM{42}}));
}

TEST_F(ListViewTest, ClicksSelectRowsAndNotify) {
  Open(LVS_SHOWSELALWAYS);
  ASSERT_TRUE(HeadlessDriver::SelectListRow(list, 1));
  EXPECT_THAT(Selected(), ElementsAre(1));
  EXPECT_EQ(GetFocus(), list);
  ASSERT_TRUE(HeadlessDriver::SelectListRow(list, 2, HeadlessDriver::kControl));
  // A click with Control adds to the selection, while the plain click on row 0 below replaces it.
  EXPECT_THAT(Selected(), ElementsAre(1, 2));
  ASSERT_TRUE(HeadlessDriver::SelectListRow(list, 0));
  EXPECT_THAT(Selected(), ElementsAre(0));
  ASSERT_EQ(events.activations.size(), 3u);
  EXPECT_EQ(events.activations[0].hdr.code, NM_CLICK);
  EXPECT_EQ(events.activations[0].iItem, 1);
  EXPECT_EQ(events.activations[2].lParam, 1000);
  // Without full-row selection only the first column hits a row.
  RECT row{};
  // The message reads the wanted kind of rectangle from the left field and then overwrites it with
  // the result.
  row.left = LVIR_BOUNDS;
  SendMessageW(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
  // The first column is 80 wide and the second reaches to 180, so x = 120 is in the second. The
  // click misses the row, which clears the selection and is still notified, with item -1.
  HeadlessDriver::ClickAt(list, POINT{120, (row.top + row.bottom) / 2});
  EXPECT_THAT(Selected(), ElementsAre());
  EXPECT_EQ(events.activations.back().iItem, -1);
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  // The same point now hits row 1, in its second column.
  HeadlessDriver::ClickAt(list, POINT{120, (row.top + row.bottom) / 2});
  EXPECT_THAT(Selected(), ElementsAre(1));
  EXPECT_EQ(events.activations.back().iSubItem, 1);
}

TEST_F(ListViewTest, ARightClickSelectsNotifiesAndAsksForTheContextMenu) {
  Open(0);
  SetState(0, LVIS_SELECTED, LVIS_SELECTED);
  SetState(2, LVIS_SELECTED, LVIS_SELECTED);
  // Row 0 and row 2 are both selected beforehand, so a click that replaced the selection would
  // show.
  ASSERT_TRUE(HeadlessDriver::RightClickListRow(list, 2));  // on a selected row: the selection stays
  EXPECT_THAT(Selected(), ElementsAre(0, 2));
  ASSERT_TRUE(HeadlessDriver::RightClickListRow(list, 1));
  EXPECT_THAT(Selected(), ElementsAre(1));
  EXPECT_EQ(events.activations.back().hdr.code, NM_RCLICK);
  EXPECT_THAT(events.contextMenus, ElementsAre(list, list));
  events.handleRightClick = true;  // a parent that handles NM_RCLICK gets no WM_CONTEXTMENU
  HeadlessDriver::RightClickListRow(list, 0);
  // Still the two requests from the earlier clicks.
  EXPECT_EQ(events.contextMenus.size(), 2u);
}

TEST_F(ListViewTest, DoubleClickAndArrowKeys) {
  Open(LVS_SINGLESEL);
  ASSERT_TRUE(HeadlessDriver::DoubleClickListRow(list, 1));
  EXPECT_EQ(events.activations.back().hdr.code, NM_DBLCLK);
  EXPECT_EQ(events.activations.back().iItem, 1);
  // The parent keeps no details of LVN_ITEMACTIVATE, so the test looks for its code among all
  // notifications.
  EXPECT_NE(std::find(events.codes.begin(), events.codes.end(), LVN_ITEMACTIVATE), events.codes.end());
  // The keys reach the list because the double click gave it the focus. Down goes from row 1 to
  // row 2, Home back to row 0.
  HeadlessDriver::PressKey(VK_DOWN);
  EXPECT_THAT(Selected(), ElementsAre(2));
  HeadlessDriver::PressKey(VK_HOME);
  EXPECT_THAT(Selected(), ElementsAre(0));
  EXPECT_NE(std::find(events.codes.begin(), events.codes.end(), LVN_KEYDOWN), events.codes.end());
}

TEST_F(ListViewTest, TheClassNeedsInitCommonControlsExWithTheRightSize) {
  // The first field is the size of the structure; 0 is refused, where SetUp passes the real size.
  INITCOMMONCONTROLSEX wrong{0, ICC_LISTVIEW_CLASSES};
  EXPECT_FALSE(InitCommonControlsEx(&wrong));
}

}  // namespace
}  // namespace windowtest
