// Where the tests' download runs a suite, it names a results file in
// LUMIPANE_RESULTS, and the suite writes into it how each test goes, a
// line at a time as it happens (tests/download/results.h).
#pragma once

#include <string>

#include "tests/windows/wine_differences.h"

// Installs the writer where LUMIPANE_RESULTS names a file; main() calls it.
void WriteResultsWhereAsked();

// The test was ended past its time limit (tests/windows/test_limit.h), why
// says so; it is then left unfinished.
void RecordEndedPastTheLimit(const std::string &test, const std::string &why);

// The current test checked a known difference, taking Wine's value or not;
// said once a test for each.
void RecordDifferenceChecked(WineDifference difference, bool winesValue);
