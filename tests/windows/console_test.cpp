// The console of the atlas and of the tests' launcher while they run:
// QuickEdit off and UTF-8 shown, and the console as it was after, in a
// console of the test's own, as a double-click on either program gives it.
#include <gtest/gtest.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "borrow/console.h"

namespace {

class Console : public ::testing::Test {
 protected:
  // Each test gets a console of its own. FreeConsole drops any console the run inherited, and
  // AllocConsole makes a new one. CONIN$ names that console's input even where standard input was
  // redirected, and the previous standard input is put back in TearDown.
  void SetUp() override {
    FreeConsole();
    ASSERT_TRUE(AllocConsole()) << GetLastError();
    input_ = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, 0,
                         OPEN_EXISTING, 0, 0);
    ASSERT_NE(input_, INVALID_HANDLE_VALUE) << GetLastError();
    standardInput_ = GetStdHandle(STD_INPUT_HANDLE);
    SetStdHandle(STD_INPUT_HANDLE, input_);
  }
  void TearDown() override {
    SetStdHandle(STD_INPUT_HANDLE, standardInput_);
    if (input_ != INVALID_HANDLE_VALUE) CloseHandle(input_);
    FreeConsole();
  }
  DWORD InputMode() const {
    // The all-ones start shows up as a mismatch if GetConsoleMode fails.
    DWORD mode = 0xFFFFFFFF;
    EXPECT_TRUE(GetConsoleMode(input_, &mode)) << GetLastError();
    return mode;
  }

  HANDLE input_ = INVALID_HANDLE_VALUE;
  HANDLE standardInput_ = 0;
};

// In the first case, 0x01F7 becomes 0x01B7, which clears 0x40 (ENABLE_QUICK_EDIT_MODE). In the
// third, 0x0007 becomes 0x0087, which adds 0x80 (ENABLE_EXTENDED_FLAGS), without which the
// QuickEdit bit is not applied.
TEST_F(Console, QuickEditIsOffForTheRunAndTheModeGivenBackAfter) {
  const struct {
    DWORD mode, forTheRun;
    const char *what;
  } cases[] = {
      {0x01F7, 0x01B7, "the Windows 10 console's default"},
      {0x01B7, 0x01B7, "QuickEdit already off"},
      {0x0007, 0x0087, "a mode without the extended flags"},
  };
  for (const auto &c : cases) {
    ASSERT_TRUE(SetConsoleMode(input_, c.mode)) << c.what;
    ASSERT_EQ(InputMode(), c.mode) << c.what;
    {
      // The inner scope ends the object's life before the next check, so the check after it sees
      // the mode that was restored.
      ConsoleForTheRun console;
      EXPECT_EQ(InputMode(), c.forTheRun) << c.what;
    }
    EXPECT_EQ(InputMode(), c.mode) << c.what;
  }
}

TEST_F(Console, ShowsUtf8ForTheRunAndItsCodePageAfter) {
  ASSERT_TRUE(SetConsoleOutputCP(437));
  {
    ConsoleForTheRun console;
    EXPECT_EQ(GetConsoleOutputCP(), static_cast<UINT>(CP_UTF8));
  }
  EXPECT_EQ(GetConsoleOutputCP(), 437u);
}

TEST_F(Console, AnInputThatIsNoConsolesIsLeftAlone) {
  DWORD before = InputMode();
  HANDLE file = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, 0, OPEN_EXISTING, 0, 0);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // Standard input now names NUL, so ConsoleForTheRun finds no console there. input_ still names
  // the console, which lets the checks see that its mode was not touched.
  SetStdHandle(STD_INPUT_HANDLE, file);
  {
    ConsoleForTheRun console;
    EXPECT_EQ(InputMode(), before);
  }
  EXPECT_EQ(InputMode(), before);
  // The console input is put back before the file is closed, so standard input never names a
  // closed handle.
  SetStdHandle(STD_INPUT_HANDLE, input_);
  CloseHandle(file);
}

}  // namespace
