/*
 * Builds one KeyValueReport from a FileShareView for both the JSON and the line printer, so the
 * two forms start from the same keys and values.
 */
#include "console/FileShareReport.h"

#include <optional>
#include <string>
#include <vector>

#include "console/FileSharePerson.h"
#include "console/KeyValueReport.h"

namespace {

// The last three fields are optional because a sheet without the text conversion page leaves them
// unset.
KeyValueReport ReportOf(const FileShareView& view) {
  return {
      {"shareName", {view.shareName}},
      {"description", {view.description}},
      {"path", {view.path}},
      {"permission", {static_cast<long long>(view.permission)}},
      {"maxUsers", {static_cast<long long>(view.maxUsers)}},
      {"textConversion", ReportOptional(view.textConversion)},
      {"ccsid", ReportOptional(view.ccsid)},
      {"extensions", ReportOptional(view.extensions)},
  };
}

}  // namespace

void PrintFileShareJson(const FileShareView& view, std::ostream& out) {
  PrintReportJson(ReportOf(view), out);
}

void PrintFileShareLines(const FileShareView& view, std::ostream& out) {
  PrintReportLines(ReportOf(view), out);
}
