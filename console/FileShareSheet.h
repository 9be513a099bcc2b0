// The property sheet of one file share as the console shows it (ShareSheet.h): the module's
// file share page and, from host release 040400, its text conversion page.
#pragma once

#include <ostream>
#include <string>

#include "console/FileSharePerson.h"
#include "console/ShareSheet.h"

class ConsoleSession;

// How the host's release lays out the file share pages of the system.
FileSharePages FileSharePagesOf(ConsoleSession& session, const std::string& system);

// Runs the sheet with the person. False when the pages could not be made (the reason went to
// err); true once the sheet ran, whatever the person achieved: ask the person.
bool RunFileShareSheet(ConsoleSession& session, const std::string& system, PageMode mode,
                       const FileSharePages& pages, FileSharePerson& person, std::ostream& err);
