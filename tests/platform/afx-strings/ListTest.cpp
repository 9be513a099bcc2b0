// The lists: behaviour at both ends, positions across inserts and removals, node recycling
// across blocks, typed access, and the contract breaches that must stop the program instead of
// touching freed memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/afx/AfxColl.h"

namespace {

class Item : public CObject {
  DECLARE_DYNAMIC(Item)

 public:
  explicit Item(int value) : value_(value) {}
  int value() const { return value_; }

 private:
  int value_;
};

IMPLEMENT_DYNAMIC(Item, CObject)

// The list's elements from head to tail, and from tail to head reversed, which must agree.
std::vector<CString> Contents(const CStringList& list) {
  std::vector<CString> forward;
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) forward.push_back(list.GetNext(pos));
  std::vector<CString> backward;
  for (POSITION pos = list.GetTailPosition(); pos != nullptr;) backward.insert(backward.begin(), list.GetPrev(pos));
  EXPECT_EQ(forward, backward);
  EXPECT_EQ(static_cast<int>(forward.size()), list.GetCount());
  return forward;
}

TEST(CStringList, AddsAndRemovesAtBothEnds) {
  CStringList list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetHeadPosition(), nullptr);
  EXPECT_EQ(list.GetTailPosition(), nullptr);
  list.AddTail(u"b");
  list.AddHead(u"a");
  list.AddTail(CString(u"c"));
  EXPECT_EQ(Contents(list), (std::vector<CString>{u"a", u"b", u"c"}));
  EXPECT_EQ(list.GetHead(), u"a");
  EXPECT_EQ(list.GetTail(), u"c");
  EXPECT_EQ(list.RemoveHead(), u"a");
  EXPECT_EQ(list.RemoveTail(), u"c");
  EXPECT_EQ(list.RemoveTail(), u"b");
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetHeadPosition(), nullptr);
  list.AddTail(u"again");
  EXPECT_EQ(Contents(list), (std::vector<CString>{u"again"}));
}

TEST(CStringList, InsertAndRemoveAtPositionsKeepTheLinksWhole) {
  CStringList list;
  POSITION b = list.AddTail(u"b");
  list.InsertBefore(b, u"a");
  POSITION d = list.InsertAfter(b, u"d");
  list.InsertBefore(d, u"c");
  list.InsertAfter(d, u"e");
  list.InsertBefore(nullptr, u"0");
  list.InsertAfter(nullptr, u"f");
  EXPECT_EQ(Contents(list), (std::vector<CString>{u"0", u"a", u"b", u"c", u"d", u"e", u"f"}));

  list.SetAt(b, u"B");
  EXPECT_EQ(list.GetAt(b), u"B");
  list.RemoveAt(b);
  list.RemoveAt(list.GetHeadPosition());
  list.RemoveAt(list.GetTailPosition());
  EXPECT_EQ(Contents(list), (std::vector<CString>{u"a", u"c", u"d", u"e"}));
  EXPECT_EQ(list.GetAt(d), u"d");  // other positions survive removals
}

TEST(CStringList, FindAndFindIndexStopAtTheEnds) {
  CStringList list;
  for (const char16_t* text : {u"x", u"y", u"x"}) list.AddTail(text);
  POSITION first = list.Find(u"x");
  ASSERT_NE(first, nullptr);
  POSITION second = list.Find(u"x", first);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(list.Find(u"x", second), nullptr);
  EXPECT_EQ(list.Find(u"z"), nullptr);

  EXPECT_EQ(list.FindIndex(0), first);
  EXPECT_EQ(list.FindIndex(2), second);
  EXPECT_EQ(list.FindIndex(3), nullptr);
  EXPECT_EQ(list.FindIndex(-1), nullptr);
}

// FindIndex remembers where it last stopped; every add and remove must make it forget, or an
// index would name the wrong element. A vector is the model the list must agree with.
TEST(CPtrList, FindIndexAgreesWithAModelAcrossAddsAndRemoves) {
  CPtrList list;
  std::vector<void*> model;
  std::mt19937 random(7);
  auto value = [](int n) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(n) + 1); };
  for (int step = 0; step < 4000; ++step) {
    int index = model.empty() ? 0 : static_cast<int>(random() % model.size());
    switch (random() % 6) {
      case 0: list.AddHead(value(step)); model.insert(model.begin(), value(step)); break;
      case 1: list.AddTail(value(step)); model.push_back(value(step)); break;
      case 2:
        if (model.empty()) break;
        list.InsertBefore(list.FindIndex(index), value(step));
        model.insert(model.begin() + index, value(step));
        break;
      case 3:
        if (model.empty()) break;
        list.RemoveAt(list.FindIndex(index));
        model.erase(model.begin() + index);
        break;
      default: break;  // a plain look-up below
    }
    ASSERT_EQ(list.GetCount(), static_cast<int>(model.size()));
    if (model.empty()) continue;
    int probe = static_cast<int>(random() % model.size());
    ASSERT_EQ(list.GetAt(list.FindIndex(probe)), model[static_cast<std::size_t>(probe)]) << "step " << step;
  }
}

// Reading a list by index from first to last, and back, follows about one link per read; a
// walk from the head each time would follow a quarter of the square of the count.
TEST(CPtrList, ReadingEveryIndexInTurnIsLinear) {
  constexpr int kCount = 10000;
  CPtrList list;
  for (int i = 0; i < kCount; ++i) list.AddTail(reinterpret_cast<void*>(static_cast<std::uintptr_t>(i)));
  for (int i = 0; i < kCount; ++i) {
    ASSERT_EQ(list.GetAt(list.FindIndex(i)), reinterpret_cast<void*>(static_cast<std::uintptr_t>(i)));
  }
  for (int i = kCount - 1; i >= 0; --i) {
    ASSERT_EQ(list.GetAt(list.FindIndex(i)), reinterpret_cast<void*>(static_cast<std::uintptr_t>(i)));
  }
  EXPECT_LE(list.linksWalked(), 2 * kCount);
}

// Each look-up starts from the nearest of head, tail and the last index found.
TEST(CPtrList, FindIndexWalksFromTheNearestKnownElement) {
  CPtrList list;
  for (int i = 0; i < 100; ++i) list.AddTail(nullptr);
  const struct {
    int index;
    long long links;
  } reads[] = {{10, 10}, {95, 4}, {90, 5}, {50, 40}, {52, 2}, {0, 0}};
  for (const auto& read : reads) {
    const long long before = list.linksWalked();
    ASSERT_NE(list.FindIndex(read.index), nullptr);
    EXPECT_EQ(list.linksWalked() - before, read.links) << "index " << read.index;
  }
  list.AddHead(nullptr);  // forgets the last index found
  const long long before = list.linksWalked();
  list.FindIndex(49);
  EXPECT_EQ(list.linksWalked() - before, 49);
}

TEST(CStringList, NodesAreRecycledAcrossBlocks) {
  CStringList list(2);  // blocks of two nodes
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 7; ++i) list.AddTail(CString(static_cast<WCHAR>(u'a' + i)));
    EXPECT_EQ(list.GetCount(), 7);
    for (int i = 0; i < 3; ++i) list.RemoveHead();
    list.AddHead(u"z");
    EXPECT_EQ(Contents(list), (std::vector<CString>{u"z", u"d", u"e", u"f", u"g"}));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
  }
  CStringList zero(0);  // a block size below one still works
  zero.AddTail(u"a");
  zero.AddTail(u"b");
  EXPECT_EQ(Contents(zero), (std::vector<CString>{u"a", u"b"}));
}

TEST(CStringList, AddingAListToItselfDoublesIt) {
  CStringList list;
  list.AddTail(u"a");
  list.AddTail(u"b");
  list.AddTail(list);
  list.AddHead(list);
  EXPECT_EQ(Contents(list), (std::vector<CString>{u"a", u"b", u"a", u"b", u"a", u"b", u"a", u"b"}));
}

TEST(CObList, HoldsPointersWithoutOwningThem) {
  Item first(1);
  Item second(2);
  CObList list;
  list.AddTail(&first);
  list.AddTail(&second);
  EXPECT_EQ(list.Find(&second), list.GetTailPosition());
  list.RemoveAll();
  EXPECT_EQ(second.value(), 2);  // still alive: the list owned nothing
}

TEST(CPtrList, KeepsUntypedPointers) {
  int values[3] = {10, 20, 30};
  CPtrList list;
  for (int& value : values) list.AddHead(&value);
  EXPECT_EQ(*static_cast<int*>(list.GetHead()), 30);
  EXPECT_EQ(*static_cast<int*>(list.RemoveTail()), 10);
  EXPECT_EQ(list.GetSize(), 2);
}

TEST(CTypedPtrList, ReadsElementsAsTheirOwnType) {
  Item a(1), b(2), c(3);
  CTypedPtrList<CObList, Item*> items;
  items.AddTail(&b);
  items.AddHead(&a);
  items.InsertAfter(items.GetTailPosition(), &c);
  int sum = 0;
  for (POSITION pos = items.GetHeadPosition(); pos != nullptr;) sum = sum * 10 + items.GetNext(pos)->value();
  EXPECT_EQ(sum, 123);
  EXPECT_EQ(items.GetTail()->value(), 3);
  EXPECT_EQ(items.RemoveHead()->value(), 1);
  EXPECT_EQ(items.GetAt(items.Find(&c))->value(), 3);

  int numbers[2] = {5, 6};
  CTypedPtrList<CPtrList, int*> pointers;
  pointers.AddTail(&numbers[0]);
  pointers.AddTail(&numbers[1]);
  POSITION pos = pointers.GetTailPosition();
  EXPECT_EQ(*pointers.GetPrev(pos), 6);
  EXPECT_EQ(*pointers.GetAt(pos), 5);
}

using ListDeathTest = testing::Test;

TEST_F(ListDeathTest, TakingFromAnEmptyListStopsTheProgram) {
  CStringList list;
  EXPECT_DEATH(list.GetHead(), "GetHead of an empty list");
  EXPECT_DEATH(list.RemoveTail(), "RemoveTail of an empty list");
  POSITION none = nullptr;
  EXPECT_DEATH(list.GetNext(none), "null POSITION");
}

}  // namespace
