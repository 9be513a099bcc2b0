// The host object-list library when the host refuses, cannot be reached or fails, and when
// it is called out of order or with values it does not take: each failure answers non-zero,
// says why in the error handle and leaves nothing half made.
#include <gtest/gtest.h>

#include "simhost/store/HostDatabase.h"
#include "tests/client/objectlist/ObjectListFixture.h"

namespace objectlisttest {
namespace {

using ObjectListFailureTest = ObjectListFixture;

// Each of these values passes create, prepare and the filter calls; List must report "open"
// because the host is first asked there. Even the lower-case and empty names get that far, and the
// host's answer refuses them. Reasons are matched as substrings, so the CPF3C95 cases pin the
// message id and leave its wording free.
TEST_F(ObjectListFailureTest, TheHostsRefusalOrAnUnreachableSystemFailsTheOpenWithItsReason) {
  const struct {
    const char* what;
    const char16_t* system;
    Filters filters;
    const char* reason;
  } cases[] = {
      {"a library the system does not know", u"DEMO", {u"NOLIB", nullptr},
       "CPF3C96: Library NOLIB not found."},
      {"a library in lower case", u"DEMO", {u"prtlib", nullptr}, "CPF3C95"},
      {"a file name that is no name", u"DEMO", {u"PRTLIB", u"9PF"}, "CPF3C95"},
      {"an empty library", u"DEMO", {u"", nullptr}, "CPF3C95"},
      {"a lone generic star", u"DEMO", {u"*", nullptr}, "CPF3C95"},
      {"a system the host does not have", u"NOSUCH", {u"*ALL", nullptr},
       "system NOSUCH is not reachable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Listing listing = PrinterFiles(c.system, c.filters);
    EXPECT_EQ(listing.failedStep, "open");
    EXPECT_NE(listing.reason.find(c.reason), std::string::npos) << listing.reason;
  }
}

TEST_F(ObjectListFailureTest, AHostThatCannotServeTheListFailsTheOpen) {
  // The table goes before the list is made, so the query behind the open fails inside the host.
  // The database's own words must still reach the error handle.
  simhost::OpenHostDatabase(host().databaseFile())->Execute("DROP TABLE printer_files");
  Listing listing = PrinterFiles(u"DEMO", {u"*ALL", nullptr});
  EXPECT_EQ(listing.failedStep, "open");
  EXPECT_NE(listing.reason.find("no such table: printer_files"), std::string::npos)
      << listing.reason;
}

TEST_F(ObjectListFailureTest, ValuesTheLibraryDoesNotTakeFailTheirStep) {
  // The step names are the strings List records for its calls. The last case leaves the library
  // null, so that filter is skipped and the name filter is the first call that can fail;
  // DELIVERYPF1 is one character over the limit of ten.
  const struct {
    const char* what;
    const char16_t* system;
    DWORD kind;
    Filters filters;
    const char* step;
    const char* reason;
  } cases[] = {
      {"an unknown list kind", u"DEMO", 7, {}, "create", "List kind 7"},
      {"a system name with a backslash", u"a\\b", OL_KIND_PRINTER_FILES, {}, "create",
       "backslash"},
      {"a library of eleven characters", u"DEMO", OL_KIND_PRINTER_FILES,
       {u"ACCOUNTINGS", nullptr}, "library filter", "at most 10 characters"},
      {"a printer file name of eleven characters", u"DEMO", OL_KIND_PRINTER_FILES,
       {nullptr, u"DELIVERYPF1"}, "name filter", "at most 10 characters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The log runs on from case to case, so it is cleared for the zero below to speak of this case
    // alone.
    hosted_.ClearLog();
    Listing listing = List(c.system, c.kind, c.filters);
    EXPECT_EQ(listing.failedStep, c.step);
    EXPECT_NE(listing.reason.find(c.reason), std::string::npos) << listing.reason;
    EXPECT_EQ(ListCalls(), 0);  // refused before the host is asked
  }
}

// One list is taken through created, prepared and open, with the calls that do not fit tried in
// each state; the success that follows shows the refusals changed nothing. It is made directly
// because PreparedList would skip the unprepared state, so it is not in lists_ and the test
// deletes it itself.
TEST_F(ObjectListFailureTest, OperationsOutOfOrderAreRefusedAndTheListStaysUsable) {
  OlListHandle list = nullptr;
  ASSERT_EQ(OlCreateObjectList(u"DEMO", OL_KIND_PRINTER_FILES, &list, error_), 0);
  DWORD count = 0;
  OlObjectHandle object = nullptr;
  EXPECT_EQ(OlSetListFilter(list, OL_KEY_LIBRARY, u"QGPL", error_), OL_FAILED);
  EXPECT_NE(ErrorText(error_).find("must be prepared first"), std::string::npos);
  EXPECT_EQ(OlOpenObjectList(list, OL_OPEN_READ, error_), OL_FAILED);
  ASSERT_EQ(OlPrepareObjectList(list, error_), 0);
  EXPECT_EQ(ErrorText(error_), "");  // a success clears the reason
  // The key belongs to the other list kind, and the reason gives it by number.
  EXPECT_EQ(OlSetListFilter(list, OL_KEY_OUTPUT_QUEUE, u"QPRINT", error_), OL_FAILED);
  EXPECT_NE(ErrorText(error_).find("take no filter of attribute 93"), std::string::npos);
  // Prepared but not yet open: size, object and close all need an open list.
  EXPECT_EQ(OlGetListSize(list, &count, nullptr, error_), OL_FAILED);
  EXPECT_EQ(OlGetListObject(list, 0, &object, error_), OL_FAILED);
  EXPECT_EQ(OlOpenObjectList(list, 2, error_), OL_FAILED);
  EXPECT_NE(ErrorText(error_).find("Open mode 2"), std::string::npos);
  EXPECT_EQ(OlCloseObjectList(list, error_), OL_FAILED);

  ASSERT_EQ(OlSetListFilter(list, OL_KEY_LIBRARY, u"QGPL", error_), 0);
  ASSERT_EQ(OlOpenObjectList(list, OL_OPEN_READ, error_), 0);
  EXPECT_EQ(OlOpenObjectList(list, OL_OPEN_READ, error_), OL_FAILED);
  // The count of 2 below is QGPL's; QSYS holds three printer files, so a filter that slipped
  // through here would show.
  EXPECT_EQ(OlSetListFilter(list, OL_KEY_LIBRARY, u"QSYS", error_), OL_FAILED);
  ASSERT_EQ(OlGetListSize(list, &count, nullptr, nullptr), 0);
  ASSERT_EQ(count, 2u);
  // Indexes start at 0, so with two objects index 2 is the first one past the end.
  EXPECT_EQ(OlGetListObject(list, 2, &object, error_), OL_FAILED);
  EXPECT_EQ(object, nullptr);
  EXPECT_NE(ErrorText(error_).find("there is none at index 2"), std::string::npos);
  ASSERT_EQ(OlGetListObject(list, 1, &object, error_), 0);
  EXPECT_EQ(Attribute(object, OL_KEY_OUTPUT_QUEUE), "<failed>");  // no attribute of this kind
  // The type is read as well as written: the caller states the type it wants, and one that does
  // not fit the attribute fails the call.
  DWORD type = 7;
  DWORD needed = 0;
  WCHAR buffer[32];
  EXPECT_EQ(OlGetObjectAttribute(object, OL_KEY_LIBRARY, buffer, 32, &needed, &type, error_),
            OL_FAILED);
  EXPECT_NE(ErrorText(error_).find("not of type 7"), std::string::npos);
  EXPECT_EQ(Attribute(object, OL_KEY_PRINTER_FILE), "WIDEPF    ");
  EXPECT_EQ(OlReleaseListObject(object, error_), 0);
  EXPECT_EQ(OlReleaseListObject(nullptr, error_), OL_FAILED);
  // The list is still open here, so deleting needs no close first.
  EXPECT_EQ(OlDeleteObjectList(list, nullptr), 0);
  EXPECT_EQ(OlDeleteObjectList(nullptr, error_), OL_FAILED);
}

}  // namespace
}  // namespace objectlisttest
