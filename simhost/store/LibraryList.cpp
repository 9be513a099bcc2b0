/*
 * Falls back to QGPL for an empty current library and builds the starting list.
 */
#include "simhost/store/LibraryList.h"

namespace simhost {

const std::string& LibraryList::CurrentOrDefault() const {
  // Static, because the returned reference must outlive the call.
  static const std::string kGeneralPurpose = "QGPL";
  return current.empty() ? kGeneralPurpose : current;
}

LibraryList DefaultLibraryList() { return {{"QSYS", "QSYS2", "QUSRSYS", "QGPL"}, ""}; }

}  // namespace simhost
