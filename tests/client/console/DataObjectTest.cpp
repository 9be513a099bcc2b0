// The console's data object: its interfaces through QueryInterface, its reference counts, and
// how it hands out the item's system text.
#include <gtest/gtest.h>

#include <string>

#include "client/console/ConsoleDataObject.h"

namespace {

// {11111111-2222-3333-4444-555555555555}: an interface the data object does not implement.
constexpr IID kForeignInterface = {0x11111111, 0x2222, 0x3333,
                                   {0x44, 0x44, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55}};

// The test's own reference on a new data object, released when the test ends.
class DataObject : public ::testing::Test {
 protected:
  // A fatal failure here skips the test body but not TearDown, which therefore checks the pointer
  // again.
  void SetUp() override { ASSERT_NE(object_, nullptr); }
  void TearDown() override {
    if (object_ != nullptr) {
      // Zero is reached only if the test gave back exactly the references it took, so each test
      // also checks its own balance.
      EXPECT_EQ(object_->Release(), 0u);
    }
  }
  ConsoleDataObject* object_ = ConsoleDataObject::Create(u"demo");
};

TEST_F(DataObject, StartsWithTheCreatorsReferenceAndCountsEveryCall) {
  EXPECT_EQ(object_->ReferenceCount(), 1u);
  EXPECT_EQ(object_->AddRef(), 2u);
  EXPECT_EQ(object_->AddRef(), 3u);
  EXPECT_EQ(object_->Release(), 2u);
  EXPECT_EQ(object_->Release(), 1u);
  // The call totals only grow, while the count goes up and down: two AddRef and two Release calls
  // bring it from 1 to 3 and back to 1.
  EXPECT_EQ(object_->AddRefCalls(), 2u);
  EXPECT_EQ(object_->ReleaseCalls(), 2u);
  EXPECT_EQ(object_->ReferenceCount(), 1u);
}

TEST_F(DataObject, AnswersItsInterfacesWithAReferenceEach) {
  void* unknown = nullptr;
  ASSERT_EQ(object_->QueryInterface(IID_IUnknown, &unknown), S_OK);
  EXPECT_EQ(unknown, static_cast<IUnknown*>(object_));
  void* item = nullptr;
  ASSERT_EQ(object_->QueryInterface(IID_IConsoleItemData, &item), S_OK);
  EXPECT_EQ(item, static_cast<IConsoleItemData*>(object_));
  // The creator's reference plus one for each of the two successful queries.
  EXPECT_EQ(object_->ReferenceCount(), 3u);
  static_cast<IUnknown*>(unknown)->Release();
  static_cast<IConsoleItemData*>(item)->Release();
  EXPECT_EQ(object_->ReferenceCount(), 1u);
}

TEST_F(DataObject, RefusesOtherInterfacesWithoutTakingAReference) {
  // Starts as a non-null pointer, so the check below can tell that a refusal clears the output.
  void* other = &other;
  EXPECT_EQ(object_->QueryInterface(kForeignInterface, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
  // The interface is one the object has, so the null output pointer alone causes the error.
  EXPECT_EQ(object_->QueryInterface(IID_IConsoleItemData, nullptr), E_POINTER);
  EXPECT_EQ(object_->ReferenceCount(), 1u);
  // Rules out a reference that was taken and dropped again, which the count alone would not show.
  EXPECT_EQ(object_->AddRefCalls(), 0u);
  EXPECT_TRUE(FAILED(E_NOINTERFACE));
  EXPECT_TRUE(SUCCEEDED(S_OK));
  EXPECT_FALSE(IsEqualIID(kForeignInterface, IID_IConsoleItemData));
}

TEST_F(DataObject, GivesItsSystemTextOnlyIntoABufferWithRoomForTheTerminator) {
  UINT length = 99;
  EXPECT_EQ(object_->GetSystemText(nullptr, 0, &length), E_NOT_SUFFICIENT_BUFFER);
  // The length leaves out the terminator: "demo" reports 4, and the caller needs 5 characters. The
  // starting 99 shows that the value is written even when the call fails.
  EXPECT_EQ(length, 4u);
  char16_t tight[4] = {u'#', u'#', u'#', u'#'};
  // Four characters hold the text but not its terminator, so the call is refused and the buffer's
  // first character stays as it was.
  EXPECT_EQ(object_->GetSystemText(tight, 4, &length), E_NOT_SUFFICIENT_BUFFER);
  EXPECT_EQ(tight[0], u'#');
  char16_t room[5] = {};
  EXPECT_EQ(object_->GetSystemText(room, 5, &length), S_OK);
  EXPECT_EQ(std::u16string(room), u"demo");
  // The length output is required even when the buffer is large enough.
  EXPECT_EQ(object_->GetSystemText(room, 5, nullptr), E_POINTER);
}

TEST(DataObjectLifetime, ANullSystemTextIsEmptyAndTheLastReleaseEndsTheObject) {
  ConsoleDataObject* object = ConsoleDataObject::Create(nullptr);
  ASSERT_NE(object, nullptr);
  UINT length = 99;
  // One character is just enough for an empty text, as only the terminator is written.
  char16_t text[1] = {u'#'};
  EXPECT_EQ(object->GetSystemText(text, 1, &length), S_OK);
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(text[0], u'\0');
  object->AddRef();
  EXPECT_EQ(object->Release(), 1u);
  EXPECT_EQ(object->Release(), 0u);  // freed here; the leak checker sees anything left over
}

}  // namespace
