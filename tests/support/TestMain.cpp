// The main of every test program: the whole run gets its own temporary SENDREL_HOME, so no
// test can read or change the state of the user who runs the suite.
#include <gtest/gtest.h>

#include "tests/support/TempHome.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testsupport::TempHome home;
  return RUN_ALL_TESTS();
}
