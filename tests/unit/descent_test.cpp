// The descent's choice at one level: what each system answers about a
// window at the point under the cursor, and whether the descent stops there.
#include <gtest/gtest.h>

#include "probe/descent.h"

namespace {

struct DescentCase {
  const char *scene;
  const char *system;  // whose answers the facts are
  WindowAtPoint facts;
  bool seen;        // kept where RealChildWindowFromPoint answers with it
  bool takenBelow;  // taken where the search goes on below that answer
};

// visible, transparent, rectangle holds the point, region shows there, cloaked
const DescentCase kCases[] = {
    {"a window over the point", "Wine and Windows", {true, false, true, true, false}, true, true},
    {"the ring over its hole, which Wine finds by its rectangle", "Wine", {true, false, true, false, false},
     false, false},
    {"a suspended app's frame over the point, cloaked by the shell", "Windows 8 on",
     {true, false, true, true, true}, false, false},
    {"a suspended app's frame over the point: DWM answers E_NOTIMPL", "Wine 8 and 10",
     {true, false, true, true, false}, true, true},
    {"a window of another virtual desktop over the point", "Windows 10 on", {true, false, true, true, true},
     false, false},
    {"a cloaked window whose region leaves the point out", "Windows 8 on", {true, false, true, false, true},
     false, false},
    {"a hidden window below", "Wine and Windows", {false, false, true, true, false}, true, false},
    {"a hidden cloaked window below", "Windows 8 on", {false, false, true, true, true}, false, false},
    {"a WS_EX_TRANSPARENT window below", "Wine and Windows", {true, true, true, true, false}, true, false},
    {"a window below whose rectangle misses the point", "Wine and Windows", {true, false, false, true, false},
     true, false},
};

TEST(Descent, StopsOnlyAtAWindowSeenAtThePoint) {
  for (const DescentCase &c : kCases) {
    SCOPED_TRACE(std::string(c.scene) + ", as " + c.system + " answer");
    EXPECT_EQ(SeenAtPoint(c.facts), c.seen);
    EXPECT_EQ(TakenBelow(c.facts), c.takenBelow);
  }
}

}  // namespace
