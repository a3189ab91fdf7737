// The shell commands through which the tests read the X display and give
// input: a command's status is its own, whatever an earlier run left in
// /tmp under the same name.
#include "tests/windows/harness.h"

#include <stdio.h>

#include "borrow/unix_command.h"

namespace {

// The status file the next command of this process will be given: Wine
// gives its processes the same small ids run after run, so an earlier run's
// process of the same id named its commands' files the same way.
std::string NextStatusFile() {
  std::string last = SessionFileName("command");
  size_t number = last.find_last_of('-') + 1;
  return last.substr(0, number) + std::to_string(std::stoul(last.substr(number)) + 1) + ".status";
}

TEST(UnixCommand, AStatusLeftByAnEarlierRunIsNotTakenForTheCommands) {
  std::string left = DosPath(NextStatusFile());
  FILE *file = fopen(left.c_str(), "w");
  ASSERT_TRUE(file) << left;
  fputs("0\n", file);
  fclose(file);
  EXPECT_FALSE(RunUnixCommand("sleep 1; exit 3", 10000)) << "the earlier run's 0 was taken";
  EXPECT_EQ(GetFileAttributesA(left.c_str()), INVALID_FILE_ATTRIBUTES) << "the status file stayed";
  EXPECT_TRUE(RunUnixCommand("true", 10000));
}

}  // namespace
