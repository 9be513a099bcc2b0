// The one export of a resource library: its resource table, built from the library's own string
// table and icons. Dialog templates and menus are not carried yet.
#include "resources/common/ResourceLibrary.h"

#include "platform/extras/ModuleExports.h"

extern "C" SENDREL_EXPORT const SendrelResourceTable* SendrelResources() {
  static const SendrelResourceTable table = [] {
    SendrelResourceTable built{};
    built.strings = resources::Strings().data();
    built.stringCount = static_cast<unsigned>(resources::Strings().size());
    built.icons = resources::Icons().data();
    built.iconCount = static_cast<unsigned>(resources::Icons().size());
    return built;
  }();
  return &table;
}
