// The dialog templates, the menu and the version blocks of the compiled resource libraries, read
// back through FindResourceW and the template readers: every template parses, carries the
// controls its code refers to with the kind of control the code expects, and follows the rules
// of a careful layout (labels with mnemonics right before their control, one mnemonic per key,
// tab stops on every input, radio groups closed, everything inside the dialog). The small
// library of test pages that the window system's tests use is held to the same rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/extras/TextEdges.h"
#include "platform/linux/DialogTemplate.h"
#include "platform/linux/MenuTemplate.h"
#include "platform/linux/ResourceModule.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Resources.h"
#include "platform/win32/Window.h"
#include "resources/common/ResourceIds.h"
#include "tests/resources/TestPageIds.h"

namespace {

using win32::DialogItemTemplate;
using win32::DialogTemplate;
using win32::ResourceText;

// Control styles the checks look at (their values are those of the Windows headers).
constexpr DWORD kButtonTypeMask = 0x0000000F;
// Button types are numbers in the low four bits, not separate flags: 0x3 is a type of its own, not
// 0x1 and 0x2 together. They must be compared for equality after masking.
constexpr DWORD kDefPushButton = 0x1;
constexpr DWORD kCheckBox = 0x2;
constexpr DWORD kAutoCheckBox = 0x3;
constexpr DWORD kRadioButton = 0x4;
constexpr DWORD kGroupBox = 0x7;
constexpr DWORD kAutoRadioButton = 0x9;
constexpr DWORD kComboTypeMask = 0x3;
constexpr DWORD kDropDown = 0x2;
constexpr DWORD kDropDownList = 0x3;
constexpr DWORD kReadOnlyEdit = 0x0800;    // ES_READONLY
constexpr DWORD kNoPrefix = 0x0080;        // SS_NOPREFIX
constexpr DWORD kListViewReport = 0x0001;  // LVS_REPORT
constexpr DWORD kSetFont = 0x0040;         // DS_SETFONT
constexpr DWORD kModalFrame = 0x0080;      // DS_MODALFRAME
constexpr DWORD kContextHelp = 0x2000;     // DS_CONTEXTHELP

// The control kinds the checks tell apart. Automatic and manual check boxes count as one kind, as
// do the two sorts of radio button. Whatever has no place here becomes kOther, which the layout
// check rejects.
enum class Kind {
  kLabel,
  kGroupBox,
  kPushButton,
  kDefaultButton,
  kCheckBox,
  kRadio,
  kEdit,
  kComboBox,
  kListView,
  kOther
};

// Only a to z change, by subtracting 0x20: 'n' (0x6E) becomes 'N' (0x4E). Other characters,
// accented letters among them, come back as they are.
WCHAR UpperAscii(WCHAR c) {
  return c >= _T('a') && c <= _T('z') ? static_cast<WCHAR>(c - 0x20) : c;
}

// Class names compare without regard to case; the resource compiler stores them in upper case.
ResourceText UpperCase(ResourceText text) {
  for (WCHAR& c : text) c = UpperAscii(c);
  return text;
}

// The class is settled first, because the low style bits mean a button type only on a BUTTON; on
// an edit or a combo box the same bits say something else.
Kind KindOf(const DialogItemTemplate& item) {
  const ResourceText cls = UpperCase(win32::DialogItemClassName(item.windowClass));
  if (cls == _T("STATIC")) return Kind::kLabel;
  if (cls == _T("EDIT")) return Kind::kEdit;
  if (cls == _T("COMBOBOX")) return Kind::kComboBox;
  if (cls == _T("SYSLISTVIEW32")) return Kind::kListView;
  if (cls != _T("BUTTON")) return Kind::kOther;
  switch (item.style & kButtonTypeMask) {
    case 0: return Kind::kPushButton;
    case kDefPushButton: return Kind::kDefaultButton;
    case kCheckBox:
    case kAutoCheckBox: return Kind::kCheckBox;
    case kRadioButton:
    case kAutoRadioButton: return Kind::kRadio;
    case kGroupBox: return Kind::kGroupBox;
    default: return Kind::kOther;
  }
}

// Everything but labels and group boxes counts, including read-only edits and controls of unknown
// kind.
bool TakesFocus(Kind kind) { return kind != Kind::kLabel && kind != Kind::kGroupBox; }

// The key of the text's mnemonic ("&Name" gives 'N'), or 0; "&&" is a literal ampersand.
WCHAR MnemonicOf(const ResourceText& text) {
  // The loop stops one short of the end because a mnemonic needs a character after its ampersand.
  // Empty text and a lone trailing "&" therefore give 0.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != _T('&')) continue;
    if (text[i + 1] != _T('&')) return UpperAscii(text[i + 1]);
    // Steps over the second ampersand of a pair, so that it cannot start a mnemonic. In "A&&&B"
    // the first two are literal and the third marks 'B'.
    ++i;
  }
  return 0;
}

// SIZE_MAX stands for no item, so the name then covers the whole dialog.
std::string Named(const std::string& library, WORD id, std::size_t item = SIZE_MAX) {
  std::string name = library + " dialog " + std::to_string(id);
  return item == SIZE_MAX ? name : name + " item " + std::to_string(item);
}

// The layout rules every template of the libraries keeps.
void ExpectCarefulLayout(const std::string& library, WORD id, const DialogTemplate& dialog) {
  const std::string where = Named(library, id);
  EXPECT_TRUE(dialog.extended) << where << ": written as DIALOGEX";
  EXPECT_NE(dialog.style & kSetFont, 0u) << where;
  // Fatal, because the font is dereferenced below. It ends only this function; the calling test
  // carries on with its next step.
  ASSERT_TRUE(dialog.font.has_value()) << where;
  EXPECT_EQ(dialog.font->typeface, _T("MS Shell Dlg")) << where;
  EXPECT_EQ(dialog.font->pointSize, 8) << where;

  // Maps each mnemonic to the item that first used it, so that a clash can name both items. One
  // map serves the whole dialog, since Alt with a key searches all of its controls.
  std::map<WCHAR, std::size_t> mnemonics;
  std::set<DWORD> ids;
  int defaultButtons = 0;
  for (std::size_t i = 0; i < dialog.items.size(); ++i) {
    const DialogItemTemplate& item = dialog.items[i];
    const std::string at = Named(library, id, i);
    const Kind kind = KindOf(item);
    EXPECT_NE(kind, Kind::kOther) << at;
    EXPECT_GE(item.x, 0) << at;
    EXPECT_GE(item.y, 0) << at;
    // Position and size are in the dialog's own units, the same as its width and height, so they
    // compare directly. An item may touch the edge.
    EXPECT_LE(item.x + item.cx, dialog.cx) << at << " reaches past the dialog's right edge";
    EXPECT_LE(item.y + item.cy, dialog.cy) << at << " reaches past the dialog's bottom";
    // Controls that no code refers to share IDC_STATIC, so only the other ids have to be unique.
    if (item.id != static_cast<DWORD>(IDC_STATIC)) {
      EXPECT_TRUE(ids.insert(item.id).second) << at << ": id " << item.id << " twice";
    }
    if (kind == Kind::kDefaultButton) ++defaultButtons;

    if (WCHAR key = MnemonicOf(item.title.text)) {
      // When the key is already taken, emplace leaves the older entry alone and returns it, which
      // makes previous the first item with that mnemonic.
      auto [previous, fresh] = mnemonics.emplace(key, i);
      EXPECT_TRUE(fresh) << at << ": mnemonic " << static_cast<char>(key) << " also on item "
                         << previous->second;
      // A label cannot take the focus itself; its mnemonic passes to the next control in template
      // order. The item right after it must therefore accept the focus, and there must be one.
      if (kind == Kind::kLabel) {
        ASSERT_LT(i + 1, dialog.items.size()) << at << ": a label last in the tab order";
        EXPECT_TRUE(TakesFocus(KindOf(dialog.items[i + 1])))
            << at << ": a label whose mnemonic reaches no control";
      }
    }

    const bool radio = kind == Kind::kRadio;
    // A group here is an unbroken run of radio buttons, so one that directly follows another is
    // never the first. Two groups side by side with nothing between them would count as one and
    // fail the WS_GROUP check.
    const bool firstOfGroup = radio && (i == 0 || KindOf(dialog.items[i - 1]) != Kind::kRadio);
    if (radio) {
      // For two radios followed by an edit, the first radio carries WS_GROUP and WS_TABSTOP, the
      // second neither, and the edit WS_GROUP. Tab then enters the group once and the arrow keys
      // move inside it.
      EXPECT_EQ((item.style & WS_GROUP) != 0, firstOfGroup)
          << at << ": WS_GROUP only on the first radio";
      EXPECT_EQ((item.style & WS_TABSTOP) != 0, firstOfGroup)
          << at << ": a tab stop only on the first radio";
    } else if (TakesFocus(kind)) {
      EXPECT_NE(item.style & WS_TABSTOP, 0u) << at << ": an input without a tab stop";
    }
    // A group runs on until the next control with WS_GROUP, so the control after the last radio
    // must carry it. Without it the arrow keys could leave the radios. A radio that ends the
    // template needs nothing after it.
    if (i > 0 && KindOf(dialog.items[i - 1]) == Kind::kRadio && !radio) {
      EXPECT_NE(item.style & WS_GROUP, 0u) << at << ": the radio group before it stays open";
    }
  }
  // None at all is allowed, but a second one would leave it unclear which button Enter presses.
  EXPECT_LE(defaultButtons, 1) << where;
}

// What the code that shows a template needs of one of its controls.
struct Control {
  DWORD id;
  Kind kind;
  // Zero asks for nothing beyond the kind. For a combo box the value is also compared as its exact
  // type, so a combo box entry must always give one.
  DWORD styleBits = 0;  // bits the control's style must hold
};

// What is expected of one template. The library name must be spelled as in the fixture's SetUp,
// because it is the key under which the loaded handle is found.
struct TemplateCase {
  const char* library;
  WORD id;
  bool page;  // a property page rather than a modal dialog
  std::vector<Control> controls;
};

// Lists the dialogs of both libraries and is built once, on the first call. A dialog added to a
// library needs an entry here too, because the ids found in each library are compared with the ids
// checked from this list.
const std::vector<TemplateCase>& ProductTemplates() {
  static const std::vector<TemplateCase> cases = {
      {"HKRUMNSS.DLL", IDD_FILE_SHARE_PAGE, true,
       {{IDC_FILE_SHARE_NAME, Kind::kEdit},
        {IDC_FILE_SHARE_DESCRIPTION, Kind::kEdit},
        {IDC_FILE_SHARE_PATH, Kind::kEdit},
        {IDC_FILE_SHARE_BROWSE, Kind::kPushButton},
        {IDC_FILE_SHARE_PERMISSION, Kind::kComboBox, kDropDownList},
        {IDC_FILE_SHARE_NO_MAXIMUM, Kind::kRadio},
        {IDC_FILE_SHARE_AT_MOST, Kind::kRadio},
        {IDC_FILE_SHARE_MAX_USERS, Kind::kEdit},
        {IDC_FILE_SHARE_INFORMATION, Kind::kLabel, kNoPrefix}}},
      {"HKRUMNSS.DLL", IDD_PRINT_SHARE_PAGE, true,
       {{IDC_PRINT_SHARE_NAME, Kind::kEdit},
        {IDC_PRINT_SHARE_DESCRIPTION, Kind::kEdit},
        {IDC_PRINT_SHARE_QUEUE_NAME, Kind::kEdit},
        {IDC_PRINT_SHARE_QUEUE_LIBRARY, Kind::kEdit},
        {IDC_PRINT_SHARE_QUEUE_BROWSE, Kind::kPushButton},
        {IDC_PRINT_SHARE_PRINT_TYPE, Kind::kComboBox, kDropDownList},
        {IDC_PRINT_SHARE_PRINTER_TEXT, Kind::kEdit},
        {IDC_PRINT_SHARE_FILE_NAME_LABEL, Kind::kLabel},
        {IDC_PRINT_SHARE_FILE_NAME, Kind::kEdit},
        {IDC_PRINT_SHARE_FILE_LIBRARY_LABEL, Kind::kLabel},
        {IDC_PRINT_SHARE_FILE_LIBRARY, Kind::kEdit},
        {IDC_PRINT_SHARE_FILE_BROWSE, Kind::kPushButton},
        {IDC_PRINT_SHARE_OPTION, Kind::kCheckBox},
        {IDC_PRINT_SHARE_INFORMATION, Kind::kLabel, kNoPrefix}}},
      {"HKRUMNSS.DLL", IDD_PRINTER_FILE_BROWSE, false,
       {{IDC_PRINTER_FILE_LIBRARY, Kind::kComboBox, kDropDown},
        {IDC_PRINTER_FILE_NAME, Kind::kComboBox, kDropDown},
        {IDC_PRINTER_FILE_FILL, Kind::kDefaultButton},
        {IDC_PRINTER_FILE_LIST, Kind::kListView, kListViewReport},
        {IDOK, Kind::kPushButton},
        {IDCANCEL, Kind::kPushButton},
        {IDHELP, Kind::kPushButton}}},
      {"HKRUMNSS.DLL", IDD_TEXT_CONVERSION_PAGE, true,
       {{IDC_CONVERSION_ON, Kind::kCheckBox},
        {IDC_CONVERSION_OPTION_1, Kind::kRadio},
        {IDC_CONVERSION_OPTION_2, Kind::kRadio},
        {IDC_CONVERSION_CCSID_ENTRY_LABEL, Kind::kLabel},
        {IDC_CONVERSION_CCSID_ENTRY, Kind::kComboBox, kDropDown},
        {IDC_CONVERSION_CCSID_LABEL, Kind::kLabel},
        {IDC_CONVERSION_CCSID_TEXT, Kind::kEdit, kReadOnlyEdit},
        {IDC_CONVERSION_CHOOSE_CCSID, Kind::kPushButton},
        {IDC_CONVERSION_EXTENSION_LABEL, Kind::kLabel},
        {IDC_CONVERSION_EXTENSION, Kind::kEdit},
        {IDC_CONVERSION_ADD, Kind::kPushButton},
        {IDC_CONVERSION_EXTENSION_LIST, Kind::kListView, kListViewReport},
        {IDC_CONVERSION_REMOVE, Kind::kPushButton}}},
      {"HKRUMNSS.DLL", IDD_ACTIVE_SESSIONS, false,
       {{IDC_SESSION_HEADER, Kind::kLabel, kNoPrefix},
        {IDC_SESSION_LIST, Kind::kListView, kListViewReport}}},
      {"HKRUMNSS.DLL", IDD_OUTPUT_QUEUE_PICK, false,
       {{IDC_OUTPUT_QUEUE_LIBRARY, Kind::kComboBox, kDropDown},
        {IDC_OUTPUT_QUEUE_NAME, Kind::kEdit},
        {IDC_OUTPUT_QUEUE_FILL, Kind::kDefaultButton},
        {IDC_OUTPUT_QUEUE_LIST, Kind::kListView, kListViewReport},
        {IDOK, Kind::kPushButton},
        {IDCANCEL, Kind::kPushButton},
        {IDHELP, Kind::kPushButton}}},
      {"HKRUNMRI.DLL", IDD_PATH_BROWSE, false,
       {{IDC_PATH_BROWSE_LIST, Kind::kListView, kListViewReport},
        {IDC_PATH_BROWSE_PATH, Kind::kEdit},
        {IDOK, Kind::kDefaultButton},
        {IDCANCEL, Kind::kPushButton},
        {IDHELP, Kind::kPushButton}}},
      {"HKRUNMRI.DLL", IDD_CCSID_SELECTION, false,
       {{IDC_CCSID_SELECTION_LIST, Kind::kListView, kListViewReport},
        {IDOK, Kind::kDefaultButton},
        {IDCANCEL, Kind::kPushButton},
        {IDHELP, Kind::kPushButton}}},
  };
  return cases;
}

// Reports a failed load without ending the test and still returns null, so callers assert on the
// handle themselves.
HMODULE LoadLibraryFile(const std::string& path) {
  HMODULE library = LoadLibraryW(win32::Utf8ToUtf16(path).c_str());
  EXPECT_NE(library, nullptr) << path;
  return library;
}

// Gives no value both when the library lacks the dialog and when its bytes do not parse. The bytes
// are read in place from the library's image, so the library must be loaded during the call.
std::optional<DialogTemplate> DialogOf(HMODULE library, WORD id) {
  HRSRC found = FindResourceW(library, MAKEINTRESOURCEW(id), RT_DIALOG);
  if (found == nullptr) return std::nullopt;
  auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(library, found)));
  return win32::ReadDialogTemplate({bytes, SizeofResource(library, found)});
}

// The numbers of every dialog template a library holds.
std::set<WORD> DialogIdsOf(HMODULE library) {
  DWORD error = 0;
  auto image = win32::ResourceImageOf(library, &error);
  std::set<WORD> ids;
  // An empty set does not hide the failure: callers compare it with the ids they expect, and the
  // comparison then fails.
  if (!image) return ids;
  for (const win32::ResourceEntry& entry : image->entries()) {
    // Type 5 is RT_DIALOG. Dialogs known by a text name are passed over, and one stored in several
    // languages counts once.
    if (entry.type.ordinal == 5 && entry.name.ordinal) ids.insert(*entry.name.ordinal);
  }
  return ids;
}

class ResourceTemplatesTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"HKRUMNSS.DLL", "HKRUNMRI.DLL"}) {
      libraries_[name] = LoadLibraryFile(std::string(SENDREL_RESOURCE_DIR_DEFAULT) + name);
      // Fatal, so no test body runs with a null handle. Libraries loaded before the failure are
      // already in the map, and TearDown releases them.
      ASSERT_NE(libraries_[name], nullptr);
    }
  }
  void TearDown() override {
    for (auto& [name, library] : libraries_) FreeLibrary(library);
  }

  std::map<std::string, HMODULE> libraries_;
};

TEST_F(ResourceTemplatesTest, EveryTemplateCarriesItsControls) {
  // Collects the dialogs checked in each library, for the comparison with what the libraries
  // really hold at the end.
  std::map<std::string, std::set<WORD>> checked;
  for (const TemplateCase& c : ProductTemplates()) {
    const std::string where = Named(c.library, c.id);
    auto dialog = DialogOf(libraries_[c.library], c.id);
    ASSERT_TRUE(dialog.has_value()) << where << " is missing or does not parse";
    checked[c.library].insert(c.id);
    ExpectCarefulLayout(c.library, c.id, *dialog);
    if (c.page) {
      // Masking both bits and comparing with WS_CHILD demands that one be set and the other clear.
      EXPECT_EQ(dialog->style & (WS_CHILD | WS_POPUP), WS_CHILD) << where << ": a page is a child";
    } else {
      // WS_CAPTION is made of two bits, so a test for non-zero would accept a dialog with only a
      // border. Equality demands all of them.
      EXPECT_EQ(dialog->style & (WS_POPUP | WS_CAPTION), WS_POPUP | WS_CAPTION) << where;
      EXPECT_NE(dialog->style & kModalFrame, 0u) << where;
      EXPECT_NE(dialog->style & kContextHelp, 0u) << where << ": F1 help reaches the controls";
    }
    for (const Control& control : c.controls) {
      auto item = std::find_if(dialog->items.begin(), dialog->items.end(),
                               [&](const DialogItemTemplate& i) { return i.id == control.id; });
      // Fatal, because the item is dereferenced next. As ids other than IDC_STATIC are unique, the
      // first match is the only one.
      ASSERT_NE(item, dialog->items.end()) << where << " lacks control " << control.id;
      EXPECT_EQ(KindOf(*item), control.kind) << where << " control " << control.id;
      EXPECT_EQ(item->style & control.styleBits, control.styleBits)
          << where << " control " << control.id;
      if (control.kind == Kind::kComboBox) {
        // The bit test above is not enough for combo boxes: a drop-down list (3) contains the bit
        // of a plain drop-down (2) and would pass for one. Comparing the whole two-bit type tells
        // them apart.
        EXPECT_EQ(item->style & kComboTypeMask, control.styleBits)
            << where << " control " << control.id;
      }
    }
  }
  // No template of the libraries escapes the checks above.
  for (auto& [name, library] : libraries_) EXPECT_EQ(DialogIdsOf(library), checked[name]) << name;
}

TEST_F(ResourceTemplatesTest, SessionsDialogHasItsMenuBar) {
  auto dialog = DialogOf(libraries_["HKRUMNSS.DLL"], IDD_ACTIVE_SESSIONS);
  ASSERT_TRUE(dialog.has_value());
  ASSERT_TRUE(dialog->menu.ordinal.has_value());
  EXPECT_EQ(*dialog->menu.ordinal, IDR_ACTIVE_SESSIONS_MENU);

  HMODULE library = libraries_["HKRUMNSS.DLL"];
  HRSRC found = FindResourceW(library, MAKEINTRESOURCEW(IDR_ACTIVE_SESSIONS_MENU), RT_MENU);
  ASSERT_NE(found, nullptr);
  auto menu =
      win32::ReadMenuTemplate({static_cast<const BYTE*>(LockResource(LoadResource(library, found))),
                               SizeofResource(library, found)});
  ASSERT_TRUE(menu.has_value());
  std::set<DWORD> commands;
  std::set<WCHAR> topKeys;
  for (const win32::MenuItemTemplate& popup : menu->items) {
    EXPECT_TRUE(popup.popup);
    // An item without a mnemonic yields 0, which enters the set like any key, so a second one
    // without a mnemonic also counts as a repeat.
    EXPECT_TRUE(topKeys.insert(MnemonicOf(popup.text)).second) << "menu bar mnemonics repeat";
    std::set<WCHAR> keys;
    for (const win32::MenuItemTemplate& item : popup.items) {
      // Separators have neither a command nor a mnemonic; counted, they would add a false id and a
      // false key.
      if (item.type & win32::kMenuSeparatorType) continue;
      commands.insert(item.id);
      EXPECT_TRUE(keys.insert(MnemonicOf(item.text)).second) << "mnemonics repeat in a menu";
    }
  }
  // Comparing whole sets catches a command that is missing as well as one that nobody expects.
  EXPECT_EQ(commands, (std::set<DWORD>{ID_SESSION_END, ID_SESSION_CLOSE, ID_SESSION_HELP,
                                       ID_SESSION_END_SELECTED}));
}

TEST_F(ResourceTemplatesTest, LibrariesCarryTheirVersionBlock) {
  constexpr DWORD kFixedFileInfoSignature = 0xFEEF04BD;
  for (auto& [name, library] : libraries_) {
    HRSRC found = FindResourceW(library, MAKEINTRESOURCEW(1), RT_VERSION);
    ASSERT_NE(found, nullptr) << name;
    auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(library, found)));
    const std::size_t size = SizeofResource(library, found);
    // The length is passed explicitly because the block has zero characters inside it, at which a
    // terminated string would end.
    ResourceText block(reinterpret_cast<LPCWSTR>(bytes), size / sizeof(WCHAR));
    // VS_VERSIONINFO: length, value length, type, the key, padding, VS_FIXEDFILEINFO.
    const std::size_t key = block.find(_T("VS_VERSION_INFO"));
    // Three words come before the key, so it starts at character 3, which is byte 6.
    ASSERT_EQ(key, 3u) << name;
    DWORD signature = 0;
    // The key's 15 characters and terminator take 32 bytes from byte 6 on and end at 38. Padding
    // to the next DWORD puts the fixed information, which opens with its signature, at 40.
    std::memcpy(&signature, bytes + 40, sizeof signature);
    EXPECT_EQ(signature, kFixedFileInfoSignature) << name;
    EXPECT_NE(block.find(win32::Utf8ToUtf16(name)), ResourceText::npos)
        << name << ": its own file name";
  }
}

TEST(TestPagesLibrary, PagesHoldEditsACheckBoxAComboBoxAndADefaultButton) {
  HMODULE library = LoadLibraryFile(SENDREL_TEST_PAGES_LIBRARY);
  ASSERT_NE(library, nullptr);
  for (WORD id : {IDD_TEST_CONTACT_PAGE, IDD_TEST_DELIVERY_PAGE}) {
    auto dialog = DialogOf(library, id);
    ASSERT_TRUE(dialog.has_value()) << id;
    // These pages keep the same layout rules as the product's dialogs, but their controls are only
    // counted by kind and not looked up by id.
    ExpectCarefulLayout("test pages", id, *dialog);
    std::map<Kind, int> kinds;
    for (const DialogItemTemplate& item : dialog->items) ++kinds[KindOf(item)];
    EXPECT_GE(kinds[Kind::kEdit], 2) << id;
    EXPECT_EQ(kinds[Kind::kCheckBox], 1) << id;
    EXPECT_EQ(kinds[Kind::kComboBox], 1) << id;
    EXPECT_EQ(kinds[Kind::kDefaultButton], 1) << id;
  }
  // Both directions count: a further dialog in the library fails here until it joins the loop
  // above.
  EXPECT_EQ(DialogIdsOf(library), (std::set<WORD>{IDD_TEST_CONTACT_PAGE, IDD_TEST_DELIVERY_PAGE}));
  FreeLibrary(library);
}

}  // namespace
