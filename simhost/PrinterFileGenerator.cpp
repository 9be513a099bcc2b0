/*
 * Builds numbered printer files, zero-padding to eight digits, so 42 gives PF00000042 in GENPRTF.
 */
#include "simhost/PrinterFileGenerator.h"

#include <cstdio>

namespace simhost {

PrinterFile GeneratedPrinterFile(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "PF%08d", number);
  return {kGeneratedPrinterFileLibrary, name, "Generated printer file " + std::to_string(number)};
}

}  // namespace simhost
