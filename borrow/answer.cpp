#include "borrow/answer.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <conio.h>
#include <ctype.h>
#include <stdio.h>
#include <string.h>

namespace {

char Answered(int key, const char *keys) {
  if (key == '\r' || key == '\n') return '\r';
  if (key == EOF || key == 0) return 0;
  char lower = static_cast<char>(tolower(key));
  return strchr(keys, lower) ? lower : 0;
}

}  // namespace

char UsersAnswer(const char *keys) {
  DWORD mode;
  if (!GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode)) {
    char line[16];
    if (!fgets(line, sizeof line, stdin)) return 0;
    return line[0] == 'y' || line[0] == 'Y' ? '\r' : Answered(line[0], keys);
  }
  for (;;) {
    int key = _getch();
    if (key == 27 || key == EOF || key == 3) return 0;
    if (char answer = Answered(key, keys)) return answer;
  }
}
