// libFuzzer target: any snapshot, with any codes and answers and any bytes
// in the class name, window text and refusal's words up to their limits, makes a terminated report inside
// its buffer, and the publish decision copies it whole.
#include <stdint.h>
#include <string.h>

#include "probe/report.h"

namespace {

// Takes the next n bytes of the input, or zeros once it runs out.
struct Input {
  const uint8_t *data;
  size_t size;
  void Take(void *out, size_t n) {
    size_t k = n < size ? n : size;
    memset(out, 0, n);
    memcpy(out, data, k);
    data += k;
    size -= k;
  }
};

void TakeText(Input &in, char (&text)[TEXT_SIZE]) {
  uint8_t length = 0;
  in.Take(&length, 1);
  size_t n = length % (TEXT_SIZE - 1);  // up to 258 characters
  in.Take(text, n);
  text[n] = '\0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Input in = {data, size};
  ProbeSnapshot s;
  in.Take(&s.ptCursor, sizeof s.ptCursor);
  in.Take(&s.inRect, sizeof s.inRect);
  in.Take(&s.inRegion, sizeof s.inRegion);
  in.Take(&s.hitDefault, sizeof s.hitDefault);
  in.Take(&s.hitTarget, sizeof s.hitTarget);
  uint8_t answers;
  in.Take(&answers, 1);
  s.hitTargetAnswer = static_cast<Answer>(answers % 3);
  s.windowTextAnswer = static_cast<Answer>(answers / 3 % 3);
  in.Take(&s.crScreen, sizeof s.crScreen);
  in.Take(&s.crCaptureBlt, sizeof s.crCaptureBlt);
  in.Take(&s.crTargetDc, sizeof s.crTargetDc);
  in.Take(&s.ptPicture, sizeof s.ptPicture);
  in.Take(&s.lastResult, sizeof s.lastResult);
  in.Take(&s.refusal, sizeof s.refusal);
  in.Take(&s.alpha, sizeof s.alpha);
  in.Take(&s.edges, sizeof s.edges);
  in.Take(&s.gdiObjects, sizeof s.gdiObjects);
  in.Take(&s.userObjects, sizeof s.userObjects);
  in.Take(&s.hwndTarget, sizeof s.hwndTarget);
  in.Take(&s.controlId, sizeof s.controlId);
  in.Take(&s.zRank, sizeof s.zRank);
  in.Take(&s.zCount, sizeof s.zCount);
  in.Take(&s.dcOrigin, sizeof s.dcOrigin);
  in.Take(&s.rectVisible, sizeof s.rectVisible);
  TakeText(in, s.className);
  TakeText(in, s.windowText);
  TakeText(in, s.refusalWords);

  char text[REPORT_SIZE];
  size_t length = BuildReport(s, text);
  if (length >= REPORT_SIZE || strlen(text) != length) __builtin_trap();
  if (strncmp(text, " pt: ", 5) != 0) __builtin_trap();
  char published[REPORT_SIZE] = "";
  if (!TakeIfChanged(text, published) || strcmp(published, text) != 0) __builtin_trap();
  if (TakeIfChanged(text, published)) __builtin_trap();
  return 0;
}
