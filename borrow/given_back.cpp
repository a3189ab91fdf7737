/*
 * TakeDesktop records the cursor, the console title and the clipboard before the run.
 * GiveDesktopBack ends the watch first, then restores each of them and prints what became of the
 * clipboard.
 */
#include "borrow/given_back.h"

#include <stdio.h>

#include "borrow/watch.h"

TakenDesktop TakeDesktop() {
  TakenDesktop t;
  GetCursorPos(&t.cursor);
  // Wide: the title often names the program's folder, in any script.
  t.titled = GetConsoleTitleW(t.title, sizeof t.title / sizeof *t.title);
  t.clipboard = KeepClipboard();
  return t;
}

void GiveDesktopBack(TakenDesktop &t, const char *program) {
  EndWatch();
  std::vector<std::string> clipboard = PutClipboardBack(t.clipboard);
  SetCursorPos(t.cursor.x, t.cursor.y);
  // titled is zero where no title could be read, so none is set back.
  if (t.titled) SetConsoleTitleW(t.title);
  printf("%s: the cursor put back\n", program);
  for (const std::string &line : clipboard) printf("%s: %s\n", program, line.c_str());
}
