// The colour swatches below the colour statics.
#include <gtest/gtest.h>

#include "probe/swatches.h"
#include "tests/unit/rect.h"

namespace {

TEST(Swatches, BelowTheColourStaticsLeftToRight) {
  RECT panel = {100, 100, 500, 400};
  RECT key = {300, 110, 312, 122};  // 12 wide: step 14
  RECT swatches[3];
  PlanSwatches(panel, key, swatches);
  EXPECT_EQ(swatches[0], (RECT{186, 28, 198, 40}));
  EXPECT_EQ(swatches[1], (RECT{200, 28, 212, 40}));  // under the key static
  EXPECT_EQ(swatches[2], (RECT{214, 28, 226, 40}));
}

}  // namespace
