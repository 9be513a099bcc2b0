// How `share show` prints what a file share's pages show, as a key/value report
// (KeyValueReport.h).
#pragma once

#include <iosfwd>

struct FileShareView;

void PrintFileShareJson(const FileShareView& view, std::ostream& out);
void PrintFileShareLines(const FileShareView& view, std::ostream& out);
