/*
 * Reads the report text back line by line: ReportLine cuts out one CRLF-ended line, and the other
 * readers match or slice that line by its fixed prefix. They rely on the writer's layout: the
 * cursor on the first line, the result on the third and the target on the fourth.
 */
#include "probe/report_reader.h"

#include <stdio.h>

namespace {

const char kLineEnd[] = "\r\n";
const size_t kCursorLine = 0, kResultLine = 2, kTargetLine = 3;
const char kResultName[] = " rv: ";
// What follows the result on its line, and what opens the words of a
// refusal between them, which close with ")".
const char kAfterResult[] = "    a:";
const char kBeforeRefusal[] = " (";

bool StartsWith(const std::string &text, const std::string &start) {
  return text.compare(0, start.size(), start) == 0;
}

}  // namespace

std::string ReportLine(const std::string &report, size_t index) {
  size_t begin = 0;
  for (size_t i = 0; i < index; ++i) {
    begin = report.find(kLineEnd, begin);
    if (begin == std::string::npos) return "";
    begin += 2;
  }
  size_t end = report.find(kLineEnd, begin);
  // The last line has no CRLF after it and runs to the end of the text.
  return report.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

bool ReportShowsCursorAt(const std::string &report, long x, long y) {
  return StartsWith(ReportLine(report, kCursorLine),
                    " pt: " + std::to_string(x) + "," + std::to_string(y) + " ");
}

std::string TargetField(unsigned long handle) {
  char field[32];
  // The mask keeps the low 32 bits, printed as eight zero-padded upper-case hex digits: 0x200C4
  // gives " hw:  000200C4".
  snprintf(field, sizeof field, " hw:  %08lX", handle & 0xFFFFFFFFul);
  return field;
}

bool ReportNamesTarget(const std::string &report, unsigned long handle) {
  return StartsWith(ReportLine(report, kTargetLine), TargetField(handle));
}

std::string ReportedResult(const std::string &report) {
  std::string line = ReportLine(report, kResultLine);
  if (!StartsWith(line, kResultName)) return "";
  size_t begin = sizeof kResultName - 1;
  // The result runs from just after " rv: " to the next space; with no space left, find gives npos
  // and substr takes the rest of the line.
  return line.substr(begin, line.find(' ', begin) - begin);
}

std::string ReportedRefusal(const std::string &report) {
  std::string line = ReportLine(report, kResultLine);
  if (!StartsWith(line, kResultName)) return "";
  // For " rv: 0 (Access is denied.)    a:", the words start after " (" and stop at end - 1, which
  // drops the ")". A " (" found after "    a:" belongs to a later field and gives "".
  size_t open = line.find(kBeforeRefusal, sizeof kResultName - 1);
  size_t end = line.find(kAfterResult);
  if (open == std::string::npos || end == std::string::npos || open > end) return "";
  size_t begin = open + sizeof kBeforeRefusal - 1;
  return line.substr(begin, end - 1 - begin);
}
