// The Wine tests' runner: GoogleTest, with the test program's own windows
// answering the panel's messages whenever a test waits. Its output is not
// buffered, so that a run that printed nothing is known never to have
// reached its first test (scripts/wine-run.sh relies on that).
#include <gtest/gtest.h>

#include <stdio.h>

int main(int argc, char **argv) {
  setvbuf(stdout, 0, _IONBF, 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
