// Reading a share set through GetShareCount and GetShare: positions and list kinds outside
// the lists give 0 and null, and the entries handed out stay put while the lists grow.
#include <gtest/gtest.h>

#include "tests/module/shares/ShareModuleTest.h"

namespace sharestest {
namespace {

// Sets up one system with three file shares and two print shares, so the first position past the
// end differs by list: 3 for files, 2 for prints. Each test constructs its own set, which stays
// empty until loadShares runs.
class ShareListAccess : public ShareModuleTest {
 protected:
  void SetUp() override {
    AddSystem("ACCESS", "060100");
    for (const char* name : {"FILEA", "FILEB", "FILEC"}) AddFileShare("ACCESS", name, "/access");
    AddPrintShare("ACCESS", "PRINTA", "QA", "QGPL");
    AddPrintShare("ACCESS", "PRINTB", "QB", "QGPL");
  }
};

TEST_F(ShareListAccess, NeverLoadedSetIsEmpty) {
  ConstructedShareSet set(exports_, "ACCESS");
  for (int kind : {kFileShares, kPrintShares}) {
    EXPECT_EQ(exports_.getShareCount(set.get(), kind), 0);
    EXPECT_EQ(exports_.getShare(set.get(), kind, 0), nullptr);
  }
}

TEST_F(ShareListAccess, PositionsAndKindsOutsideTheListsGiveNothing) {
  ConstructedShareSet set(exports_, "ACCESS");
  ASSERT_EQ(exports_.loadShares(set.get(), 0), 1);
  ASSERT_EQ(exports_.getShareCount(set.get(), kFileShares), 3);
  ASSERT_EQ(exports_.getShareCount(set.get(), kPrintShares), 2);

  // Both lists are probed one past the end and at -1. Kinds 2 and -1 name no list, so even
  // position 0 gives null. Scaling 1 << 30 by the entry size would pass 32 bits.
  const struct {
    int kind;
    int index;
  } outside[] = {{kFileShares, 3}, {kFileShares, -1}, {kPrintShares, 2}, {kPrintShares, -1},
                 {2, 0},           {-1, 0},           {kFileShares, 1 << 30}};
  for (const auto& at : outside) {
    EXPECT_EQ(exports_.getShare(set.get(), at.kind, at.index), nullptr)
        << "kind " << at.kind << ", index " << at.index;
  }
  EXPECT_EQ(exports_.getShareCount(set.get(), 2), 0);
  EXPECT_EQ(exports_.getShareCount(set.get(), -1), 0);

  // The last valid positions must still answer, or a bound that is one too strict would pass the
  // checks above.
  const ShareData* last = exports_.getShare(set.get(), kFileShares, 2);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->shareName.ToUtf8(), "FILEC");
  const ShareData* lastPrint = exports_.getShare(set.get(), kPrintShares, 1);
  ASSERT_NE(lastPrint, nullptr);
  EXPECT_EQ(lastPrint->shareName.ToUtf8(), "PRINTB");
}

TEST_F(ShareListAccess, EntriesStayValidWhileAnotherLoadAppends) {
  ConstructedShareSet set(exports_, "ACCESS");
  ASSERT_EQ(exports_.loadShares(set.get(), 0), 1);
  const ShareData* first = exports_.getShare(set.get(), kFileShares, 0);
  // Three file shares become six, so position 3 holds a second FILEA. Storage that moved its
  // entries on growth would leave first dangling.
  ASSERT_EQ(exports_.loadShares(set.get(), 0), 1);
  EXPECT_EQ(exports_.getShare(set.get(), kFileShares, 0), first);
  EXPECT_EQ(first->shareName.ToUtf8(), "FILEA");
  ASSERT_NE(exports_.getShare(set.get(), kFileShares, 3), nullptr);
  EXPECT_NE(exports_.getShare(set.get(), kFileShares, 3), first) << "appended entries are copies";
}

}  // namespace
}  // namespace sharestest
