/*
 * Maps a print share's view to one key/value report, which both the JSON and the line output
 * print, so their keys and order stay the same.
 */
#include "console/PrintShareReport.h"

#include "console/KeyValueReport.h"
#include "console/PrintSharePerson.h"

namespace {

// The printer file and option flag go through ReportOptional because a release may lack them;
// print type 0 is reported as a plain number.
KeyValueReport ReportOf(const PrintShareView& view) {
  return {
      {"shareName", {view.shareName}},
      {"description", {view.description}},
      {"outputQueue", {view.outputQueue}},
      {"printerFile", ReportOptional(view.printerFile)},
      {"printType", {static_cast<long long>(view.printType)}},
      {"printerText", {view.printerText}},
      {"optionFlag", ReportOptional(view.optionFlag)},
  };
}

}  // namespace

void PrintPrintShareJson(const PrintShareView& view, std::ostream& out) {
  PrintReportJson(ReportOf(view), out);
}

void PrintPrintShareLines(const PrintShareView& view, std::ostream& out) {
  PrintReportLines(ReportOf(view), out);
}
