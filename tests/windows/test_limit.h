// Each test of the test programs runs under a time limit of its own. A
// test that hangs (a call that never returns, a wait on a window that never
// comes) is ended past it: it is named in the output and in the results
// file, the processes it started are ended, and so is the test program, so
// that the run goes on with the next suite instead of waiting for the
// runner's limit of the whole suite.
#pragma once

// Installs the limit; main() calls it before the tests run.
void LimitEachTest(unsigned seconds);

// The exit code of a test program ended past the limit.
const int kEndedPastTheLimit = 4;
