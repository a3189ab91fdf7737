// The report read back as another program sees it in the panel's report
// box: its lines, and the fields that the atlas and the tests look for.
// Beside the writer (probe/report.cpp), so that a change of the format is
// a change of both, and unit-tested against it.
#pragma once

#include <stddef.h>

#include <string>

// A line of the report, without its line end; "" past its end.
std::string ReportLine(const std::string &report, size_t index);

// Whether the report shows the cursor at x,y: its first line starts
// " pt: x,y ".
bool ReportShowsCursorAt(const std::string &report, long x, long y);

// The target's field as the fourth line starts: " hw:  000200C4". A
// handle's low 32 bits are its value on 64-bit Windows too.
std::string TargetField(unsigned long handle);
// Whether the report's target is that window.
bool ReportNamesTarget(const std::string &report, unsigned long handle);

// The result of the call last shown, as the "rv" field gives it in hex:
// "1", "1A2B"; "" where the report has no such field.
std::string ReportedResult(const std::string &report);

// The system's words for the refusal of the last action, as the report
// shows them after its result, " rv: 0 (Access is denied.)": "Access is
// denied."; "" where the action was not refused.
std::string ReportedRefusal(const std::string &report);
