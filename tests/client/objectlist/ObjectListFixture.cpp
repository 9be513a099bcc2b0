/*
 * Takes a host object list through its whole sequence for the tests and turns the first call that
 * fails into a step name and a reason. Every list made here is noted in lists_, and TearDown
 * deletes what is left there, so a test that stops early needs no cleanup of its own. The calls
 * share one error handle, and a later success clears its text, so a reason has to be read before
 * the next call.
 */
#include "tests/client/objectlist/ObjectListFixture.h"

#include <vector>

#include "platform/extras/TextEdges.h"

namespace objectlisttest {

std::string ErrorText(CoreErrorHandle error) {
  return error != nullptr ? win32::Utf16ToUtf8(error->text()) : std::string();
}

// The library gets no error handle here, so reading an attribute leaves the reason of an earlier
// call in error_ untouched.
std::string Attribute(OlObjectHandle object, DWORD key) {
  WCHAR buffer[64] = {};
  DWORD needed = 0;
  DWORD type = OL_TYPE_TEXT;
  if (OlGetObjectAttribute(object, key, buffer, 64, &needed, &type, nullptr) != 0) {
    return "<failed>";
  }
  return win32::Utf16ToUtf8(win32::WideView(buffer));
}

void ObjectListFixture::SetUp() { ASSERT_EQ(CoreCreateErrorHandle(&error_), 0); }

void ObjectListFixture::TearDown() {
  for (OlListHandle list : lists_) OlDeleteObjectList(list, nullptr);
  CoreDeleteErrorHandle(error_);
}

namespace {

std::string WithoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

Listing ObjectListFixture::List(const char16_t* system, DWORD kind, const Filters& filters) {
  Listing listing;
  OlListHandle list = nullptr;
  // Rows read before the failure stay in the listing returned.
  auto failed = [&](const char* step) {
    listing.failedStep = step;
    listing.reason = ErrorText(error_);
    return listing;
  };
  if (OlCreateObjectList(system, kind, &list, error_) != 0) return failed("create");
  // Noted before any later step can return early; a list that was never created is not noted.
  lists_.push_back(list);
  if (OlPrepareObjectList(list, error_) != 0) return failed("prepare");
  // Only null skips the filter. An empty string is still set, which is how a test sends an empty
  // library to the host.
  if (filters.library != nullptr && OlSetListFilter(list, OL_KEY_LIBRARY, filters.library, error_) != 0) {
    return failed("library filter");
  }
  // The same key serves the filter and the name half of each row.
  const DWORD nameKey = kind == OL_KIND_PRINTER_FILES ? OL_KEY_PRINTER_FILE : OL_KEY_OUTPUT_QUEUE;
  if (filters.name != nullptr && OlSetListFilter(list, nameKey, filters.name, error_) != 0) {
    return failed("name filter");
  }
  if (OlOpenObjectList(list, OL_OPEN_READ, error_) != 0) return failed("open");
  DWORD count = 0;
  DWORD status = 0;
  if (OlGetListSize(list, &count, &status, error_) != 0) return failed("size");
  EXPECT_EQ(status, OL_LIST_COMPLETE);
  for (DWORD index = 0; index < count; ++index) {
    OlObjectHandle object = nullptr;
    if (OlGetListObject(list, index, &object, error_) != 0) return failed("object");
    listing.rows.push_back(WithoutTrailingBlanks(Attribute(object, OL_KEY_LIBRARY)) + "/" +
                           WithoutTrailingBlanks(Attribute(object, nameKey)));
    EXPECT_EQ(OlReleaseListObject(object, nullptr), 0);
  }
  if (OlCloseObjectList(list, error_) != 0) return failed("close");
  return listing;
}

OlListHandle ObjectListFixture::PreparedList() {
  OlListHandle list = nullptr;
  EXPECT_EQ(OlCreateObjectList(u"DEMO", OL_KIND_PRINTER_FILES, &list, error_), 0);
  if (list == nullptr) return nullptr;
  lists_.push_back(list);
  EXPECT_EQ(OlPrepareObjectList(list, error_), 0);
  return list;
}

// Taken out of lists_ first, or TearDown would delete the list a second time.
void ObjectListFixture::DeleteList(OlListHandle list) {
  std::erase(lists_, list);
  EXPECT_EQ(OlDeleteObjectList(list, error_), 0);
}

}  // namespace objectlisttest
