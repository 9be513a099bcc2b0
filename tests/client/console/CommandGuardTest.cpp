// The console command guard: held while it lives, nested guards each counted, a guard stepped
// aside no longer holding (and not released twice), and each thread with its own count.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "client/console/ConsoleCommandGuard.h"

namespace {

TEST(ConsoleCommandGuard, HoldsUntilItEndsAndNests) {
  EXPECT_FALSE(ConsoleCommandActive());
  {
    ConsoleCommandGuard outer;
    EXPECT_TRUE(ConsoleCommandActive());
    {
      ConsoleCommandGuard inner;
      EXPECT_TRUE(ConsoleCommandActive());
    }
    EXPECT_TRUE(ConsoleCommandActive());  // the outer one still holds
  }
  EXPECT_FALSE(ConsoleCommandActive());
}

TEST(ConsoleCommandGuard, AGuardSteppedAsideNoLongerHoldsAndEndsOnlyOnce) {
  {
    ConsoleCommandGuard command;
    command.StepAside();
    EXPECT_FALSE(ConsoleCommandActive());
    command.StepAside();
    {
      // A command the dialog starts meanwhile holds and ends on its own.
      ConsoleCommandGuard dialogCommand;
      EXPECT_TRUE(ConsoleCommandActive());
    }
    EXPECT_FALSE(ConsoleCommandActive());
  }
  EXPECT_FALSE(ConsoleCommandActive());

  auto outer = std::make_unique<ConsoleCommandGuard>();
  ConsoleCommandGuard inner;
  inner.StepAside();
  EXPECT_TRUE(ConsoleCommandActive());  // stepping the inner one aside leaves the outer
  outer.reset();
  EXPECT_FALSE(ConsoleCommandActive());
}

TEST(ConsoleCommandGuard, EachThreadCountsItsOwnGuards) {
  ConsoleCommandGuard command;
  bool seenElsewhere = true;
  std::thread other([&] { seenElsewhere = ConsoleCommandActive(); });
  other.join();
  EXPECT_FALSE(seenElsewhere);
  EXPECT_TRUE(ConsoleCommandActive());
}

}  // namespace
