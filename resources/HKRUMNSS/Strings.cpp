// The string table of HKRUMNSS.DLL, the module's resource library: the application title, the
// texts of the share pages, the printer file and session dialogs, and the explanations of host
// messages. %1 and %2 are inserts filled in by the code that shows the text.
#include "resources/common/ResourceLibrary.h"

namespace resources {
namespace {

constexpr SendrelStringEntry kStrings[] = {
    // The application title: the caption of the module's message boxes.
    {57344, u"Sendrel Shares"},

    // Share pages: the information line shown on the file share and print share pages.
    {26, u"Changes are made on the host system when you click OK or Apply."},

    // File share page: sheet titles (%1 = system name) and the two permission entries.
    {28, u"File Share Properties - %1"},
    {30, u"New File Share - %1"},
    {33, u"Read only"},
    {34, u"Read/Write"},

    // Print share page: sheet titles (%1 = system name) and the print type entries 1 to 4.
    {29, u"Print Share Properties - %1"},
    {31, u"New Print Share - %1"},
    {35, u"User ASCII"},
    {36, u"Advanced Function Printing"},
    {37, u"SNA character string"},
    {38, u"Automatic selection"},

    // Share page warnings.
    {54, u"Enter the path of the directory to share."},
    {57, u"The path must begin with \"/\"."},
    {58, u"Enter a share name."},
    {59, u"A share name cannot begin with a blank."},
    {60, u"The share name is not valid on the host system. Enter a different share name."},
    {93, u"Enter the name of the output queue."},
    {94, u"Enter the library of the output queue."},
    {105, u"The maximum number of users cannot be negative."},

    // Text conversion page: the entry and name standing for CCSID 0, and its warnings.
    {40, u"Default"},
    {42, u"The file extension %1 is already in the list."},
    {44, u"Enter a file extension."},
    {45, u"Host system default"},

    // Printer file browse dialog: preset entries, title (%1 = system name) and warnings.
    {22, u"All printer files"},
    {23, u"Library list"},
    {56, u"All libraries"},
    {24, u"Current library"},
    {25, u"Printer Files - %1"},
    {32, u"The printer files of library %1 cannot be listed."},
    {27, u"No printer file named %1 was found in %2."},
    {39, u"No printer files were found."},

    // Host messages of the share calls (%1 = share name where one is used).
    {68, u"A share named %1 already exists on the host system. Choose a different share name."},
    {69, u"The share %1 does not exist on the host system. It may already have been removed."},
    {70, u"The file server of the host system is not active. Start the file server and try again."},
    {71, u"The host system did not accept the list of file extensions of share %1."},
    {95, u"An error occurred while communicating with the host system. Check the connection to the host system and try again."},
    {106, u"The path does not exist on the host system. Enter the path of an existing directory for the new share."},
    {107, u"The path does not exist on the host system. Enter the path of an existing directory for the share."},

    // Active sessions dialog: header (%1 = list name, %2 = date and time of the list), the
    // headings of the four columns, and the item of the popup menu.
    {108, u"Sessions of %1 as of %2"},
    {109, u"User"},
    {110, u"Workstation"},
    {111, u"Workstation address"},
    {112, u"Session ID"},
    {113, u"End Session"},
};

}  // namespace

std::span<const SendrelStringEntry> Strings() { return kStrings; }

}  // namespace resources
