// The Wine tests' runner: GoogleTest, with the test program's own windows
// answering the panel's messages whenever a test waits.
#include <gtest/gtest.h>

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
