// The arrays: growth, insertion and removal at the ends, copies of themselves, and the contract
// breaches that must stop the program instead of reading outside the elements.
#include <gtest/gtest.h>

#include <vector>

#include "platform/afx/AfxColl.h"

namespace {

// Drives the array classes through growth, shrinking, insertion and removal, and compares the
// outcome with expected elements. The DWORD tests copy the elements into a vector through GetData
// and GetSize, so a wrong count and a wrong value both show in one comparison. The string test
// also uses the array as its own source, where growth could disturb the elements being read. The
// death tests expect a bad index to end the process with a given message.
std::vector<DWORD> Contents(const CDWordArray& array) {
  return std::vector<DWORD>(array.GetData(), array.GetData() + array.GetSize());
}

TEST(CArray, SizesAndBounds) {
  CDWordArray array;
  EXPECT_EQ(array.GetSize(), 0);
  EXPECT_EQ(array.GetUpperBound(), -1);
  EXPECT_EQ(array.GetData(), nullptr);
  array.SetSize(3);
  EXPECT_EQ(Contents(array), (std::vector<DWORD>{0, 0, 0}));
  array.SetAt(2, 7);
  array[0] = 5;
  array.ElementAt(1) = 6;
  EXPECT_EQ(array.GetAt(2), 7u);
  EXPECT_EQ(array.GetUpperBound(), 2);
  array.SetSize(1);
  EXPECT_EQ(Contents(array), (std::vector<DWORD>{5}));
  // A negative size counts as zero, so the array ends up empty.
  array.SetSize(-4);
  EXPECT_TRUE(array.IsEmpty());
}

TEST(CArray, AddInsertRemoveAtTheEnds) {
  CDWordArray array;
  EXPECT_EQ(array.Add(1), 0);
  EXPECT_EQ(array.Add(3), 1);
  array.InsertAt(1, 2);
  array.InsertAt(0, DWORD{0});  // a bare 0 could also be a null array, as in the class library
  array.InsertAt(array.GetSize(), 4);
  // Five elements are present here, so indexes 5 and 6 get zeros and the two nines land at 7 and
  // 8.
  array.InsertAt(7, 9, 2);  // past the end: grows with zeros first
  EXPECT_EQ(Contents(array), (std::vector<DWORD>{0, 1, 2, 3, 4, 0, 0, 9, 9}));
  array.RemoveAt(0);
  array.RemoveAt(array.GetUpperBound());
  // The array is now 1, 2, 3, 4, 0, 0, 9, so removing three from index 4 drops the tail.
  array.RemoveAt(4, 3);
  EXPECT_EQ(Contents(array), (std::vector<DWORD>{1, 2, 3, 4}));
  // Index 4 equals the size, which is accepted because the count is zero.
  array.RemoveAt(4, 0);
  array.SetAtGrow(6, 8);
  EXPECT_EQ(Contents(array), (std::vector<DWORD>{1, 2, 3, 4, 0, 0, 8}));
  array.RemoveAll();
  EXPECT_EQ(array.GetCount(), 0);
}

TEST(CArray, AppendCopyAndInsertAcceptTheArrayItself) {
  CStringArray array;
  array.Add(u"a");
  array.Add(CString(u"b"));
  EXPECT_EQ(array.Append(array), 2);
  EXPECT_EQ(array.GetSize(), 4);
  // The source must be taken as it was before the insertion: a, b, a, b goes in after the first a,
  // and the old b, a, b follows.
  array.InsertAt(1, &array);
  ASSERT_EQ(array.GetSize(), 8);
  const char16_t* expected[] = {u"a", u"a", u"b", u"a", u"b", u"b", u"a", u"b"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(array[i], expected[i]) << i;
  // The value comes from the array that this call grows from 8 to 10 elements, so it must survive
  // the growth.
  array.SetAtGrow(9, array[0]);
  EXPECT_EQ(array[9], u"a");
  EXPECT_TRUE(array[8].IsEmpty());

  CStringArray copy;
  copy.Copy(array);
  copy.Copy(copy);
  EXPECT_EQ(copy.GetSize(), 10);
  EXPECT_EQ(copy[9], u"a");
}

TEST(CArray, EveryNamedArrayServesItsType) {
  CWordArray words;
  words.Add(65535);
  CUIntArray uints;
  uints.Add(4000000000u);
  int target = 3;
  CPtrArray pointers;
  pointers.Add(&target);
  CObArray objects;
  objects.Add(nullptr);
  EXPECT_EQ(words[0], 65535);
  EXPECT_EQ(uints[0], 4000000000u);
  EXPECT_EQ(*static_cast<int*>(pointers[0]), 3);
  EXPECT_EQ(objects.GetAt(0), nullptr);
}

using ArrayDeathTest = testing::Test;

TEST_F(ArrayDeathTest, IndexOutsideTheArrayStopsTheProgram) {
  CDWordArray array;
  array.Add(1);
  // The statement runs in a child process, so this process goes on with its one-element array for
  // the next check.
  EXPECT_DEATH(array.GetAt(1), "CArray index outside the array");
  EXPECT_DEATH(array.ElementAt(-1), "CArray index outside the array");
  EXPECT_DEATH(array.SetAt(5, 0), "CArray index outside the array");
  EXPECT_DEATH(array.RemoveAt(0, 2), "RemoveAt outside the array");
}

}  // namespace
