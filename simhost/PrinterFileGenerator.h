// Makes the printer files of a populate: "PF00000001", ... in the library GENPRTF, so a large
// list lives beside the sample files without touching them.
#pragma once

#include "simhost/store/PrinterFile.h"

namespace simhost {

inline constexpr const char* kGeneratedPrinterFileLibrary = "GENPRTF";

// The printer file of that number (1 to 99999999).
PrinterFile GeneratedPrinterFile(int number);

}  // namespace simhost
