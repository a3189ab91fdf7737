// The probe releases every DC and GDI object it makes: ticks over changing
// targets leave the process's object count where it was.
#include "tests/windows/object_count.h"
#include "tests/windows/in_process.h"

namespace {

using Leaks = InProcessTest;

TEST_F(Leaks, CounterSeesALeakedBrush) {
  QuietPanel quiet(app);
  unsigned before = CountGdiObjects();
  HBRUSH leaked = CreateSolidBrush(RGB(1, 2, 3));
  EXPECT_EQ(CountGdiObjects(), before + 1);
  DeleteObject(leaked);
  EXPECT_EQ(CountGdiObjects(), before);
}

TEST_F(Leaks, TicksOverChangingTargetsLeakNothing) {
  TargetOptions a, b;
  b.rect = {420, 480, 700, 700};
  b.text = "second target";
  HWND first = CreateTarget(a), second = CreateTarget(b);
  const POINT stops[] = {ClientPointOnScreen(first, 30, 30), ClientPointOnScreen(second, 30, 30),
                         app.FreePoint(),
                         ClientPointOnScreen(first, 60, 30)};
  auto tour = [&] {
    for (const POINT &pt : stops) ASSERT_TRUE(app.PointAt(pt));
  };
  tour();  // the first pass fills the system's caches
  unsigned before = QuietCount(app).gdi;
  for (int round = 0; round < 10; ++round) tour();
  EXPECT_EQ(QuietCount(app).gdi, before);
  DestroyWindow(first);
  DestroyWindow(second);
}

}  // namespace
