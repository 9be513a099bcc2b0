// How `share show` prints what a print share's page shows, as a key/value report
// (KeyValueReport.h).
#pragma once

#include <iosfwd>

struct PrintShareView;

void PrintPrintShareJson(const PrintShareView& view, std::ostream& out);
void PrintPrintShareLines(const PrintShareView& view, std::ostream& out);
