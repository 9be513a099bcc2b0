// The second resource library, "HKRUNMRI.DLL": the templates of the console common library's
// path browse and CCSID selection dialogs, and the description that stands in for a CCSID the
// host does not describe. The pages make it the module's resource source while they need it.
#pragma once

#include "platform/afx/CString.h"
#include "platform/win32/WinTypes.h"

// The library for a dialog, found through the resource-directory query. It is loaded once and
// then stays loaded, since dialogs may be shown from it again. Null, after the box
// "UNABLE TO LOAD MRI DLL: HKRUNMRI.DLL", when it cannot be loaded.
HINSTANCE MriLibraryForDialog();

// String id of the library, found through the message-library directory query and loaded for
// this look-up only; empty when the library or the string is missing.
CString LoadMriString(UINT id);

// Notes the module's resource source when made and brings it back on every exit; in between a
// library may be made the source. A null library changes nothing.
class ResourceSourceScope {
 public:
  explicit ResourceSourceScope(HINSTANCE library = nullptr);
  ~ResourceSourceScope();

  void Switch(HINSTANCE library);

  ResourceSourceScope(const ResourceSourceScope&) = delete;
  ResourceSourceScope& operator=(const ResourceSourceScope&) = delete;

 private:
  HINSTANCE previous_;
};
