// How `share show` prints what a file share's pages show: one JSON object, or the same keys and
// values as aligned lines. Host text prints as terminal text in the lines, escaped in JSON.
#pragma once

#include <iosfwd>

struct FileShareView;

void PrintFileShareJson(const FileShareView& view, std::ostream& out);
void PrintFileShareLines(const FileShareView& view, std::ostream& out);
