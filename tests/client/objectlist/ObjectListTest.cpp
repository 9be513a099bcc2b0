// The host object-list library listing the sample systems' printer files and output queues:
// each filter, each special library value, generic names, the attributes as the host holds
// them, and a list longer than one page.
#include <gtest/gtest.h>

#include "tests/client/objectlist/ObjectListFixture.h"

namespace objectlisttest {
namespace {

using ObjectListTest = ObjectListFixture;

// DEMO: library list QSYS QUSRSYS QGPL PRTLIB, current library SALESLIB. MIDDLE: no current
// library. LEGACY: current library PRTLIB.
TEST_F(ObjectListTest, FiltersAndSpecialLibraryValuesSelectAsTheHostMeansThem) {
  // Each group is in name order, as the host lists a library. Rows are compared as whole vectors,
  // so a wrong order fails just as a missing row does.
  const Rows qsys = {"QSYS/QPJOBLOG", "QSYS/QPRINT", "QSYS/QSYSPRT"};
  const Rows prtlib = {"PRTLIB/INVOICEPF", "PRTLIB/LABELPF", "PRTLIB/REPORTPF",
                       "PRTLIB/STATEMENT"};
  const Rows qgpl = {"QGPL/NARROWPF", "QGPL/WIDEPF"};
  const Rows saleslib = {"SALESLIB/DELIVERYPF", "SALESLIB/ORDERPF", "SALESLIB/QUOTEPF"};
  const Rows accounting = {"ACCOUNTING/BALANCEPF", "ACCOUNTING/LEDGERPF"};
  // The order of the parts is part of the expectation: *ALL goes by library name, so ACCOUNTING
  // comes first, while *LIBL follows the system's library list, so QSYS comes first. QUSRSYS is in
  // DEMO's list but holds no printer files, so it adds no rows.
  auto join = [](std::initializer_list<Rows> parts) {
    Rows all;
    for (const Rows& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const struct {
    const char* what;
    const char16_t* system;
    Filters filters;
    Rows expected;
  } cases[] = {
      {"a named library", u"DEMO", {u"PRTLIB", nullptr}, prtlib},
      {"a ten-character library", u"DEMO", {u"ACCOUNTING", nullptr}, accounting},
      {"a named library and file", u"DEMO", {u"PRTLIB", u"LABELPF"}, {"PRTLIB/LABELPF"}},
      {"a file name of all ten characters", u"DEMO", {u"SALESLIB", u"DELIVERYPF"},
       {"SALESLIB/DELIVERYPF"}},
      {"*ALL lists every library, by library", u"DEMO", {u"*ALL", nullptr},
       join({accounting, prtlib, qgpl, qsys, saleslib})},
      {"*ALL with a file name", u"DEMO", {u"*ALL", u"QPRINT"}, {"QSYS/QPRINT"}},
      {"*LIBL in the order of the library list", u"DEMO", {u"*LIBL", nullptr},
       join({qsys, qgpl, prtlib})},
      {"*LIBL of another system's list", u"MIDDLE", {u"*LIBL", nullptr},
       join({qsys, qgpl, accounting})},
      {"no library filter means *LIBL", u"DEMO", {nullptr, nullptr}, join({qsys, qgpl, prtlib})},
      {"*CURLIB", u"DEMO", {u"*CURLIB", nullptr}, saleslib},
      {"*CURLIB of another system", u"LEGACY", {u"*CURLIB", nullptr}, prtlib},
      {"*CURLIB without a current library is QGPL", u"MIDDLE", {u"*CURLIB", nullptr}, qgpl},
      {"a generic file name", u"DEMO", {u"*ALL", u"Q*"},
       {"QSYS/QPJOBLOG", "QSYS/QPRINT", "QSYS/QSYSPRT", "SALESLIB/QUOTEPF"}},
      {"a generic library", u"DEMO", {u"Q*", nullptr}, join({qgpl, qsys})},
      {"*ALL as the file name", u"DEMO", {u"QGPL", u"*ALL"}, qgpl},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Listing listing = PrinterFiles(c.system, c.filters);
    EXPECT_EQ(listing.failedStep, "") << listing.reason;
    EXPECT_EQ(listing.rows, c.expected);
  }
}

// Finding nothing is a success with a count of 0, unlike a library the system does not know, which
// fails the open. The first case shows the difference: QUSRSYS exists and is merely empty of
// printer files.
TEST_F(ObjectListTest, AnEmptySelectionOpensWithNoObjects) {
  const struct {
    const char* what;
    Filters filters;
  } cases[] = {
      {"a library of the library list without printer files", {u"QUSRSYS", nullptr}},
      {"a file name the library does not hold", {u"PRTLIB", u"NOSUCHPF"}},
      {"a generic name nothing begins with", {u"*ALL", u"ZZ*"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Listing listing = PrinterFiles(u"DEMO", c.filters);
    EXPECT_EQ(listing.failedStep, "") << listing.reason;
    EXPECT_TRUE(listing.rows.empty());
  }
}

// List switches to the output queue key for this kind, so the name in Filters selects queues and
// the rows carry queue names.
TEST_F(ObjectListTest, OutputQueuesAreListedByTheirOwnNameKey) {
  Listing listing = List(u"DEMO", OL_KIND_OUTPUT_QUEUES, {u"QGPL", nullptr});
  EXPECT_EQ(listing.failedStep, "") << listing.reason;
  EXPECT_EQ(listing.rows, (Rows{"QGPL/LABELQ", "QGPL/LASERQ", "QGPL/QPRINT"}));
  Listing named = List(u"DEMO", OL_KIND_OUTPUT_QUEUES, {u"*ALL", u"PRT01"});
  EXPECT_EQ(named.rows, (Rows{"QUSRSYS/PRT01"}));
}

// The test reads one object closely: the padding, the length reported for buffers around the
// limit, and the object's life after its list is gone.
TEST_F(ObjectListTest, AttributesComeBlankPaddedToTheirHostLengthWithTheirNeededLength) {
  OlListHandle list = PreparedList();
  // The name is set before the library here, the reverse of what List does; the filters may come
  // in either order.
  ASSERT_EQ(OlSetListFilter(list, OL_KEY_PRINTER_FILE, u"LABELPF", error_), 0);
  ASSERT_EQ(OlSetListFilter(list, OL_KEY_LIBRARY, u"PRTLIB", error_), 0);
  ASSERT_EQ(OlOpenObjectList(list, OL_OPEN_READ, error_), 0) << ErrorText(error_);
  OlObjectHandle object = nullptr;
  ASSERT_EQ(OlGetListObject(list, 0, &object, error_), 0) << ErrorText(error_);

  EXPECT_EQ(Attribute(object, OL_KEY_PRINTER_FILE), "LABELPF   ");
  EXPECT_EQ(Attribute(object, OL_KEY_LIBRARY), "PRTLIB    ");
  EXPECT_EQ(Attribute(object, OL_KEY_DESCRIPTION),
            "Label printer file                                ");

  // Around the needed length: one short, exactly, one more.
  const struct {
    // A printer file name is ten characters with its blanks and needs one more for the terminator,
    // so 10 is one short, 11 fits exactly and 12 has one to spare.
    DWORD length;
    int answer;
  } buffers[] = {{10, OL_BUFFER_TOO_SHORT}, {11, 0}, {12, 0}};
  for (const auto& b : buffers) {
    SCOPED_TRACE(b.length);
    WCHAR buffer[16];
    // The marks show which characters the call wrote. The buffer is longer than any length tried,
    // so the character just past that length can be inspected.
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    DWORD needed = 0;
    DWORD type = OL_TYPE_TEXT;
    EXPECT_EQ(OlGetObjectAttribute(object, OL_KEY_PRINTER_FILE, buffer, b.length, &needed, &type,
                                   error_),
              b.answer);
    // The needed length, terminator included, is reported whether or not the buffer was large
    // enough, so a caller can size a second try from it.
    EXPECT_EQ(needed, 11u);
    EXPECT_EQ(type, OL_TYPE_TEXT);
    if (b.answer == 0) {
      EXPECT_EQ(std::u16string(buffer), u"LABELPF   ");
      // The short buffer came first and left its reason in the handle; the successful call has to
      // clear it.
      EXPECT_EQ(ErrorText(error_), "");
    } else {
      // A short buffer gets an empty string, not the part of the name that would have fitted.
      EXPECT_EQ(buffer[0], u'\0');
      EXPECT_EQ(buffer[b.length], u'#');  // nothing written past the length given
      EXPECT_NE(ErrorText(error_).find("needs a buffer of 11 characters"), std::string::npos)
          << ErrorText(error_);
    }
  }
  // The object is a copy: it outlives its list.
  DeleteList(list);
  EXPECT_EQ(Attribute(object, OL_KEY_PRINTER_FILE), "LABELPF   ");
  EXPECT_EQ(OlReleaseListObject(object, nullptr), 0);
  EXPECT_EQ(OlCloseObjectList(nullptr, nullptr), OL_FAILED);
}

TEST_F(ObjectListTest, AListLongerThanAPageIsFetchedPageByPageAsItIsRead) {
  ASSERT_TRUE(host().Populate("DEMO", {.printerFiles = 1100}).ok());
  // Cleared after the files are made, so the count below covers this one listing.
  hosted_.ClearLog();
  Listing listing = PrinterFiles(u"DEMO", {u"GENPRTF", nullptr});
  EXPECT_EQ(listing.failedStep, "") << listing.reason;
  ASSERT_EQ(listing.rows.size(), 1100u);
  EXPECT_EQ(listing.rows.front(), "GENPRTF/PF00000001");
  // Rows 511 and 512 are the last of the first page and the first of the second, where a paging
  // slip would repeat or drop a row. The 1100 files make pages of 512, 512 and 76.
  EXPECT_EQ(listing.rows[511], "GENPRTF/PF00000512");
  EXPECT_EQ(listing.rows[512], "GENPRTF/PF00000513");
  EXPECT_EQ(listing.rows.back(), "GENPRTF/PF00001100");
  EXPECT_EQ(ListCalls(), 3);  // pages of 512: at open, at index 512, at index 1024

  // Reading backwards asks again for each page left.
  OlListHandle list = PreparedList();
  ASSERT_EQ(OlSetListFilter(list, OL_KEY_LIBRARY, u"GENPRTF", error_), 0);
  ASSERT_EQ(OlOpenObjectList(list, OL_OPEN_READ, error_), 0);
  // Cleared after the open, so the page fetched by the open is not counted. Index 1099 lies in the
  // third page and costs one call; index 0 costs another because the first page is no longer held;
  // index 1 lies in the page just fetched and costs none.
  hosted_.ClearLog();
  for (DWORD index : {1099u, 0u, 1u}) {
    OlObjectHandle object = nullptr;
    ASSERT_EQ(OlGetListObject(list, index, &object, error_), 0) << ErrorText(error_);
    // Characters 2 to 9 are the digits after "PF". Index 1099 gives 1100, padded with four zeros
    // to 00001100; index 0 gives seven zeros and a 1.
    EXPECT_EQ(Attribute(object, OL_KEY_PRINTER_FILE).substr(2, 8),
              std::string(8 - std::to_string(index + 1).size(), '0') + std::to_string(index + 1));
    OlReleaseListObject(object, nullptr);
  }
  EXPECT_EQ(ListCalls(), 2);
}

TEST_F(ObjectListTest, AListCanBeClosedRefilteredAndOpenedAgain) {
  OlListHandle list = PreparedList();
  ASSERT_EQ(OlSetListFilter(list, OL_KEY_LIBRARY, u"QGPL", error_), 0);
  ASSERT_EQ(OlOpenObjectList(list, OL_OPEN_READ, error_), 0);
  DWORD count = 0;
  ASSERT_EQ(OlGetListSize(list, &count, nullptr, error_), 0);
  EXPECT_EQ(count, 2u);
  // An open list refuses a new filter, so it is closed before the library changes.
  ASSERT_EQ(OlCloseObjectList(list, error_), 0);
  ASSERT_EQ(OlSetListFilter(list, OL_KEY_LIBRARY, u"SALESLIB", error_), 0);
  ASSERT_EQ(OlOpenObjectList(list, OL_OPEN_READ, error_), 0);
  ASSERT_EQ(OlGetListSize(list, &count, nullptr, error_), 0);
  EXPECT_EQ(count, 3u);
  // Preparing again brings the filters back to the host's defaults (*LIBL, every name).
  ASSERT_EQ(OlPrepareObjectList(list, error_), 0);
  ASSERT_EQ(OlOpenObjectList(list, OL_OPEN_READ, error_), 0);
  ASSERT_EQ(OlGetListSize(list, &count, nullptr, error_), 0);
  // QSYS has three, QGPL two and PRTLIB four. Had the SALESLIB filter survived, the count would
  // still be 3.
  EXPECT_EQ(count, 9u);
}

}  // namespace
}  // namespace objectlisttest
