// The property sheet of one print share as the console shows it (ShareSheet.h): the module's
// print share page, whose printer file controls come with host release 040400 and whose yes/no
// option with 050100.
#pragma once

#include <ostream>
#include <string>

#include "console/PrintSharePerson.h"
#include "console/QualifiedName.h"
#include "console/ShareSheet.h"

class ConsoleSession;

// How the host's release lays out the print share page of the system.
PrintSharePages PrintSharePagesOf(ConsoleSession& session, const std::string& system);

// Runs the sheet with the person; in mode 2 the page is given the share's output queue. False
// when the page could not be made (the reason went to err); true once the sheet ran, whatever
// the person achieved: ask the person.
bool RunPrintShareSheet(ConsoleSession& session, const std::string& system, PageMode mode,
                        const QualifiedName& queue, SheetPerson& person, std::ostream& err);
