#include "borrow/given_back.h"

#include <stdio.h>

#include "borrow/watch.h"

TakenDesktop TakeDesktop() {
  TakenDesktop t;
  GetCursorPos(&t.cursor);
  t.titled = GetConsoleTitleA(t.title, sizeof t.title);
  t.clipboard = KeepClipboard();
  return t;
}

void GiveDesktopBack(TakenDesktop &t, const char *program) {
  EndWatch();
  std::vector<std::string> clipboard = PutClipboardBack(t.clipboard);
  SetCursorPos(t.cursor.x, t.cursor.y);
  if (t.titled) SetConsoleTitleA(t.title);
  printf("%s: the cursor put back\n", program);
  for (const std::string &line : clipboard) printf("%s: %s\n", program, line.c_str());
}
