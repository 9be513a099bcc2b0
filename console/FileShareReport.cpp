#include "console/FileShareReport.h"

#include <optional>
#include <string>
#include <vector>

#include "console/FileSharePerson.h"
#include "console/KeyValueReport.h"

namespace {

template <typename Value, typename Shown = Value>
ReportValue Optional(const std::optional<Value>& value) {
  if (!value) return {ReportValue::Absent{}};
  return {Shown(*value)};
}

KeyValueReport ReportOf(const FileShareView& view) {
  return {
      {"shareName", {view.shareName}},
      {"description", {view.description}},
      {"path", {view.path}},
      {"permission", {static_cast<long long>(view.permission)}},
      {"maxUsers", {static_cast<long long>(view.maxUsers)}},
      {"textConversion", Optional<int, long long>(view.textConversion)},
      {"ccsid", Optional<int, long long>(view.ccsid)},
      {"extensions", Optional(view.extensions)},
  };
}

}  // namespace

void PrintFileShareJson(const FileShareView& view, std::ostream& out) {
  PrintReportJson(ReportOf(view), out);
}

void PrintFileShareLines(const FileShareView& view, std::ostream& out) {
  PrintReportLines(ReportOf(view), out);
}
