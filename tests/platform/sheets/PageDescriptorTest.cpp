// Pages made from their descriptors: the layouts of the descriptor's and the header's versions,
// the copy CreatePropertySheetPageW keeps and hands to the page dialog, the page callback's
// moments, pages handed to a sheet by handle, and the sheets PropertySheetW refuses.
#include <gmock/gmock.h>

#include "platform/linux/DialogTemplateWriter.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Window.h"
#include "tests/platform/sheets/SheetFixture.h"

namespace sheettest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Makes property pages, hands them to a sheet as descriptors or as handles, and checks what the
// pages received. Work queued with Then runs inside the modal call that follows, so it can capture
// the test's locals by reference and has to close the sheet itself. The fixture's contact and
// delivery scripts hold the answers of the pages, and the shared journal lists in order what those
// pages heard. Tests that queue nothing expect no sheet to open.
constexpr std::size_t kDword = sizeof(DWORD);
constexpr std::size_t kPointer = sizeof(void*);

// Each version ends after its last member, pointers at the platform's size (on 32-bit Windows
// the page's versions are 40, 48, 52 and 56 bytes and the header's first one 40).
TEST(PropertySheetLayout, VersionSizesEndAfterTheirLastMember) {
  // With 4-byte DWORDs and 8-byte pointers the four sizes come to 72, 88, 96 and 104 bytes.
  EXPECT_EQ(PROPSHEETPAGEW_V1_SIZE, 2 * kDword + 8 * kPointer);
  EXPECT_EQ(PROPSHEETPAGEW_V2_SIZE, 2 * kDword + 10 * kPointer);
  EXPECT_EQ(PROPSHEETPAGEW_V3_SIZE, 2 * kDword + 11 * kPointer);
  EXPECT_EQ(PROPSHEETPAGEW_V4_SIZE, 2 * kDword + 12 * kPointer);
  // The single kPointer in the middle is the page count, a UINT that padding widens to pointer
  // size because a pointer-sized member follows. With 8-byte pointers this gives 8 + 32 + 8 + 24 =
  // 72 bytes, and 96 for the second version.
  EXPECT_EQ(PROPSHEETHEADERW_V1_SIZE, 2 * kDword + 4 * kPointer + kPointer + 3 * kPointer);
  EXPECT_EQ(PROPSHEETHEADERW_V2_SIZE, PROPSHEETHEADERW_V1_SIZE + 3 * kPointer);
  EXPECT_EQ(sizeof(PSHNOTIFY), sizeof(NMHDR) + sizeof(LPARAM));
}

// A page with two edits, in memory.
class InMemoryPage {
 public:
  InMemoryPage() : writer_(Frame(), false) {
    writer_.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, 7, 7, 100, 12, 301, {}, 0x0081, u""});
    writer_.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, 7, 25, 100, 12, 302, {}, 0x0081, u""});
  }
  // The template comes from the writer inside this object, so the object has to outlive the sheet
  // that uses it.
  LPCDLGTEMPLATEW get() const { return writer_.get(); }

 private:
  // Static because the constructor calls it to initialise writer_, before the object is complete.
  static win32::DialogTemplateWriter::Frame Frame() {
    win32::DialogTemplateWriter::Frame frame;
    frame.style = WS_CHILD | WS_CAPTION | DS_SETFONT;
    frame.cx = 120;
    frame.cy = 50;
    frame.title = u"Notes";
    return frame;
  }
  win32::DialogTemplateWriter writer_;
};

class PageDescriptorTest : public SheetFixture {
 protected:
  // Without PSH_PROPSHEETPAGE in the flags, PropertySheetW reads the array as page handles rather
  // than descriptors. The vector is taken by value because phpage needs an array that is not
  // const.
  INT_PTR RunHandles(std::vector<HPROPSHEETPAGE> handles, DWORD flags = 0) {
    PROPSHEETHEADERW header{};
    header.dwSize = sizeof(header);
    header.dwFlags = flags;
    header.pszCaption = u"Order";
    header.nPages = static_cast<UINT>(handles.size());
    header.phpage = handles.data();
    return PropertySheetW(&header);
  }
};

TEST_F(PageDescriptorTest, TheCopyHoldsDwSizeBytesOfTheDescriptorExtraBytesIncluded) {
  struct PageWithExtra {
    PROPSHEETPAGEW page;
    int extra[2];
  };
  PageWithExtra original{ContactPage(), {7, 9}};
  // The size covers the two extra ints as well, and this is the only thing that tells
  // CreatePropertySheetPageW to copy them.
  original.page.dwSize = sizeof(original);
  HPROPSHEETPAGE handle = CreatePropertySheetPageW(&original.page);
  ASSERT_NE(handle, nullptr);
  // What the caller changes afterwards is not the page's.
  original.page.dwFlags |= PSP_HASHELP;
  original.extra[0] = 0;
  Then([&](HWND sheet) {
    ASSERT_NE(contact.initParam, nullptr);
    // The dialog must be given the copy, not the caller's struct, which has been changed since.
    EXPECT_NE(contact.initParam, &original.page);
    EXPECT_EQ(contact.initParam->dwSize, sizeof(PageWithExtra));
    EXPECT_EQ(contact.initParam->dwFlags & PSP_HASHELP, 0u);
    // The cast holds because the descriptor is the first member, so the copy starts where the
    // larger struct starts. The 7 is the value from before the change to 0.
    EXPECT_EQ(reinterpret_cast<const PageWithExtra*>(contact.initParam)->extra[0], 7);
    EXPECT_EQ(reinterpret_cast<const PageWithExtra*>(contact.initParam)->extra[1], 9);
    Driver::PressCancel(sheet);
  });
  EXPECT_EQ(RunHandles({handle}), 0);
}

TEST_F(PageDescriptorTest, AFirstVersionDescriptorIsCopiedOnlyAsFarAsItGoes) {
  PROPSHEETPAGEW original = ContactPage(PSP_USETITLE);
  // The size ends before pszHeaderTitle, so the pointer set below must not reach the copy, where
  // the member reads as null. The title lies within the first version and still names the tab.
  original.dwSize = PROPSHEETPAGEW_V1_SIZE;
  original.pszTitle = u"Customer";
  original.pszHeaderTitle = u"not part of a first version";
  HPROPSHEETPAGE handle = CreatePropertySheetPageW(&original);
  ASSERT_NE(handle, nullptr);
  Then([&](HWND sheet) {
    EXPECT_EQ(contact.initParam->pszHeaderTitle, nullptr);
    EXPECT_EQ(TabText(sheet, 0), u"Customer");
    Driver::PressCancel(sheet);
  });
  EXPECT_EQ(RunHandles({handle}), 0);
}

TEST_F(PageDescriptorTest, ADescriptorTooShortIsRefused) {
  PROPSHEETPAGEW original = ContactPage();
  // One byte less than the smallest known version is already too short.
  original.dwSize = PROPSHEETPAGEW_V1_SIZE - 1;
  // Cleared first, so that the error read below can only come from the refused call.
  SetLastError(0);
  EXPECT_EQ(CreatePropertySheetPageW(&original), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(CreatePropertySheetPageW(nullptr), nullptr);
  // A refused descriptor never becomes a page, so its callback hears neither ADDREF nor RELEASE.
  EXPECT_THAT(Journal(), testing::IsEmpty());
}

TEST_F(PageDescriptorTest, APageDestroyedUnshownHearsAddRefAndReleaseOnce) {
  UINT references = 0;
  PROPSHEETPAGEW original = ContactPage(PSP_USEREFPARENT);
  // PSP_USEREFPARENT has this counter follow the page's life: from 0 to 1 on creation, back to 0
  // on destruction.
  original.pcRefParent = &references;
  HPROPSHEETPAGE handle = CreatePropertySheetPageW(&original);
  EXPECT_EQ(references, 1u);
  EXPECT_TRUE(DestroyPropertySheetPage(handle));
  EXPECT_EQ(references, 0u);
  EXPECT_FALSE(DestroyPropertySheetPage(handle));  // gone already
  EXPECT_FALSE(DestroyPropertySheetPage(nullptr));
  EXPECT_THAT(Journal(), ElementsAre("Contact ADDREF", "Contact RELEASE"));
}

TEST_F(PageDescriptorTest, APageInMemoryIsMadeFromItsTemplateWithItsCaptionOnTheTab) {
  InMemoryPage notes;
  PageScript notesScript{"Notes"};
  PROPSHEETPAGEW inMemory = PageFor(notesScript, 0, PSP_DLGINDIRECT);
  // PSP_DLGINDIRECT makes pResource count as a pointer to a template in memory, in place of the
  // resource id 0 given to PageFor.
  inMemory.pResource = notes.get();
  Then([&](HWND sheet) {
    // The page's dialog is made only when the page is first shown, so the switch has to come
    // before the checks on it.
    Driver::SwitchToPage(sheet, 1);
    ASSERT_NE(notesScript.dialog, nullptr);
    EXPECT_EQ(Driver::CurrentPage(sheet), notesScript.dialog);
    EXPECT_NE(GetDlgItem(notesScript.dialog, 302), nullptr);
    EXPECT_EQ(GetParent(notesScript.dialog), sheet);
    Driver::PressOk(sheet);
  });
  EXPECT_EQ(Run({ContactPage(), inMemory}), 1);
  EXPECT_THAT(Journal(), Contains("Notes APPLY 1"));
}

TEST_F(PageDescriptorTest, APageWhoseCallbackRefusesCreationIsPassedOver) {
  // The page's callback refuses at CREATE: no dialog is made, the sheet moves on to Delivery, and
  // the page still gets its RELEASE.
  contact.createAnswer = FALSE;
  Then([&](HWND sheet) {
    EXPECT_EQ(Driver::CurrentPage(sheet), delivery.dialog);
    Driver::PressOk(sheet);
  });
  EXPECT_EQ(RunBoth(), 1);
  EXPECT_THAT(Journal(), Not(Contains("Contact INITDIALOG")));
  EXPECT_THAT(Journal(), Contains("Contact CREATE"));
  EXPECT_THAT(Journal(), Contains("Contact RELEASE"));
}

TEST_F(PageDescriptorTest, TheStartPageCanBeNamedByItsTitle) {
  PROPSHEETPAGEW pages[] = {ContactPage(), DeliveryPage()};
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof(header);
  // PSH_USEPSTARTPAGE selects the start page by the text in pStartPage rather than by index.
  // Delivery is the second page, hence index 1 below.
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_USEPSTARTPAGE;
  header.hInstance = library;
  header.nPages = 2;
  header.pStartPage = u"Delivery";
  header.ppsp = pages;
  Then([&](HWND sheet) {
    EXPECT_EQ(Driver::CurrentPageIndex(sheet), 1);
    Driver::PressCancel(sheet);
  });
  EXPECT_EQ(PropertySheetW(&header), 0);
}

// A sheet that cannot be run returns -1, and the pages it was handed are destroyed all the same.
TEST_F(PageDescriptorTest, ARefusedSheetReturnsMinusOneAndReleasesThePagesItWasHanded) {
  // Makes a new pair for each attempt, because a refused sheet has already destroyed the handles
  // it was given. The descriptors can go out of scope here, as each page keeps its own copy.
  auto handles = [&] {
    PROPSHEETPAGEW pages[] = {ContactPage(), DeliveryPage()};
    return std::vector<HPROPSHEETPAGE>{CreatePropertySheetPageW(&pages[0]), CreatePropertySheetPageW(&pages[1])};
  };
  EXPECT_EQ(RunHandles(handles(), PSH_WIZARD), -1);
  EXPECT_EQ(RunHandles(handles(), PSH_MODELESS), -1);
  std::vector<HPROPSHEETPAGE> withStale = handles();
  // Destroys the second page early, so its handle is stale when the sheet gets it.
  DestroyPropertySheetPage(withStale[1]);
  EXPECT_EQ(RunHandles(withStale), -1);
  // One row for each attempt. In the third, Delivery is released first by the test itself, and the
  // sheet then releases only Contact, without touching the stale handle a second time.
  EXPECT_THAT(Journal(), ElementsAre("Contact ADDREF", "Delivery ADDREF", "Contact RELEASE", "Delivery RELEASE",
                                     "Contact ADDREF", "Delivery ADDREF", "Contact RELEASE", "Delivery RELEASE",
                                     "Contact ADDREF", "Delivery ADDREF", "Delivery RELEASE", "Contact RELEASE"));
  Journal().clear();

  PROPSHEETPAGEW missing = ContactPage();
  // No template has this id, so the failure comes only after both pages were made from their
  // descriptors; both still have to be released.
  missing.pszTemplate = MAKEINTRESOURCEW(999);
  EXPECT_EQ(Run({missing, DeliveryPage()}), -1);
  EXPECT_THAT(Journal(), ElementsAre("Contact ADDREF", "Delivery ADDREF", "Contact RELEASE", "Delivery RELEASE"));

  PROPSHEETHEADERW header{};
  header.dwSize = PROPSHEETHEADERW_V1_SIZE - 1;
  EXPECT_EQ(PropertySheetW(&header), -1);
  EXPECT_EQ(PropertySheetW(nullptr), -1);
  // The size is valid from here on, which leaves the page count of zero as the reason for the
  // refusal.
  header.dwSize = sizeof(header);
  header.dwFlags = PSH_PROPSHEETPAGE;
  EXPECT_EQ(PropertySheetW(&header), -1);  // no pages
  // None of the refused sheets got as far as a modal loop.
  EXPECT_TRUE(presenter().ModalLoops().empty());
}

// Global because the sheet callback is a plain function pointer and cannot capture; the test
// clears it before use.
std::vector<std::pair<UINT, bool>> sheetCalls;  // (message, with a window)

int CALLBACK RecordSheetCallback(HWND sheet, UINT message, LPARAM lParam) {
  sheetCalls.emplace_back(message, sheet != nullptr);
  if (message == PSCB_PRECREATE) {
    // The template may be changed before the sheet is made from it.
    auto* frame = reinterpret_cast<DLGTEMPLATE*>(lParam);
    // At PSCB_PRECREATE lParam points to the dialog template, and adding a thick frame leaves a
    // mark the test can find on the finished window.
    frame->style |= DS_CONTEXTHELP | WS_THICKFRAME;
  }
  return 0;
}

TEST_F(PageDescriptorTest, TheSheetCallbackHearsOfTheTemplateBeforeAndOfTheSheetAfter) {
  sheetCalls.clear();
  PROPSHEETPAGEW pages[] = {ContactPage()};
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof(header);
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK;
  header.nPages = 1;
  header.ppsp = pages;
  header.pfnCallback = RecordSheetCallback;
  Then([&](HWND sheet) {
    // The style set in the template shows up on the window, so the sheet was made from the changed
    // template.
    EXPECT_NE(GetWindowLongW(sheet, GWL_STYLE) & static_cast<LONG>(WS_THICKFRAME), 0);
    Driver::PressCancel(sheet);
  });
  EXPECT_EQ(PropertySheetW(&header), 0);
  EXPECT_THAT(sheetCalls, ElementsAre(std::pair<UINT, bool>{PSCB_PRECREATE, false},
                                      std::pair<UINT, bool>{PSCB_INITIALIZED, true}));
}

}  // namespace
}  // namespace sheettest
