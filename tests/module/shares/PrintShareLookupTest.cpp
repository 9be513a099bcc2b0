// Which print share serves an output queue, asked through IsSendrelPrintShare (export 217):
// the key is the queue blank-padded to ten characters and the library, upper-cased; a match
// whose name does not fit the buffer is passed over; a null share set leaves the result alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/afx/CString.h"
#include "tests/module/shares/ShareModuleTest.h"

namespace sharestest {
namespace {

constexpr WCHAR kUntouched = u'#';

class PrintShareLookup : public ShareModuleTest {
 protected:
  void SetUp() override {
    AddSystem("QUEUES", "060100");
    AddPrintShare("QUEUES", "FIVE", "PRT05", "QGPL");
    AddPrintShare("QUEUES", "TEN", "PRINTQUEUE", "PRTLIB");
    // Two shares on one queue: the host lists the long name first.
    AddPrintShare("QUEUES", "LONGSHARENAM", "SHAREDQ", "QGPL");
    AddPrintShare("QUEUES", "SHORT", "SHAREDQ", "QGPL");
    set_ = std::make_unique<AllocatedShareSet>(exports_, "QUEUES");
    ASSERT_EQ(set_->result(), 1);
  }

  struct Answer {
    int result = -1;
    std::string name;  // the buffer up to its terminator, or "<untouched>"
  };

  // Asks with a buffer of size characters (plus a guard character that must stay untouched).
  Answer Ask(CSendrelSharesInfo* info, const std::string& queue, const std::string& library,
             DWORD size) {
    std::u16string buffer(size + 1, kUntouched);
    Answer answer;
    exports_.isPrintShare(info, CString::FromUtf8(queue), CString::FromUtf8(library),
                          buffer.data(), size, answer.result);
    EXPECT_EQ(buffer[size], kUntouched) << "written past the buffer of " << size;
    if (buffer[0] == kUntouched) {
      answer.name = "<untouched>";
    } else {
      answer.name = CString(buffer.c_str()).ToUtf8();
    }
    return answer;
  }

  std::unique_ptr<AllocatedShareSet> set_;
};

TEST_F(PrintShareLookup, FindsTheShareOfAQueue) {
  const struct {
    const char* queue;
    const char* library;
    DWORD size;
    int result;
    const char* name;
  } cases[] = {
      {"PRT05", "QGPL", 64, 1, "FIVE"},             // five characters: five blanks in the key
      {"prt05", "qgpl", 64, 1, "FIVE"},             // the key is upper-cased
      {"PRINTQUEUE", "PRTLIB", 64, 1, "TEN"},       // ten characters: no blanks
      {"PRT05", "PRTLIB", 64, 0, "<untouched>"},    // another library
      {"PRT0", "5QGPL", 64, 0, "<untouched>"},      // the padding is part of the key
      {"SHAREDQ", "QGPL", 64, 1, "LONGSHARENAM"},   // the first match in list order
      {"SHAREDQ", "QGPL", 13, 1, "LONGSHARENAM"},   // twelve characters fit in thirteen
      {"SHAREDQ", "QGPL", 12, 1, "SHORT"},          // ... not in twelve: the next match
      {"SHAREDQ", "QGPL", 6, 1, "SHORT"},
      {"SHAREDQ", "QGPL", 5, 0, "<untouched>"},     // no match fits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.queue) + "/" + c.library + " in " + std::to_string(c.size));
    Answer answer = Ask(set_->get(), c.queue, c.library, c.size);
    EXPECT_EQ(answer.result, c.result);
    EXPECT_EQ(answer.name, c.name);
  }
}

TEST_F(PrintShareLookup, NullShareSetLeavesTheResultUnchanged) {
  std::u16string buffer(16, kUntouched);
  int result = 7;
  exports_.isPrintShare(nullptr, _T("PRT05"), _T("QGPL"), buffer.data(), 16, result);
  EXPECT_EQ(result, 7);
  EXPECT_EQ(buffer[0], kUntouched);
}

TEST_F(PrintShareLookup, SetWithoutPrintSharesFindsNothing) {
  AddSystem("FILES", "060100");
  AddFileShare("FILES", "DOCS", "/docs");
  AllocatedShareSet files(exports_, "FILES");
  ASSERT_EQ(files.result(), 1);
  Answer answer = Ask(files.get(), "PRT05", "QGPL", 64);
  EXPECT_EQ(answer.result, 0);
  EXPECT_EQ(answer.name, "<untouched>");
}

}  // namespace
}  // namespace sharestest
