// What the object-list tests share: the simulated host in a temporary home, reached through a
// recording transport; an error handle; and a list run from create to delete that answers the
// rows it read ("LIBRARY/NAME", blanks removed) or the step that failed and why.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/CoreErrorHandle.h"
#include "client/objectlist/ObjectList.h"
#include "tests/support/HostedModule.h"

namespace objectlisttest {

using Rows = std::vector<std::string>;

// The filters of one listing; a null filter is not set.
struct Filters {
  const char16_t* library = nullptr;
  const char16_t* name = nullptr;
};

struct Listing {
  std::string failedStep;  // empty when every step succeeded
  std::string reason;      // the error handle's text after the failed step
  Rows rows;
};

// The text the handle holds, as UTF-8.
std::string ErrorText(CoreErrorHandle error);

// The attribute as the library copies it, into a buffer of 64 characters.
std::string Attribute(OlObjectHandle object, DWORD key);

class ObjectListFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates, prepares, filters, opens, reads every object and deletes a list.
  Listing List(const char16_t* system, DWORD kind, const Filters& filters);
  Listing PrinterFiles(const char16_t* system, const Filters& filters) {
    return List(system, OL_KIND_PRINTER_FILES, filters);
  }
  // A prepared list of DEMO's printer files, deleted at the end of the test.
  OlListHandle PreparedList();
  // Deletes a list made by PreparedList or List before the test ends.
  void DeleteList(OlListHandle list);

  simhost::SimulatedHost& host() { return hosted_.host(); }
  int ListCalls() const { return hosted_.CallsOf("QSYS/QSROBJLS"); }

  testsupport::HostedModule hosted_{testsupport::HostedModule::Options{false, false}};
  CoreErrorHandle error_ = nullptr;

 private:
  std::vector<OlListHandle> lists_;
};

}  // namespace objectlisttest
