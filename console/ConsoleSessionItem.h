// The console's session item: one session of the host's list, as the console hands it to the
// module's sessions dialog, which shows the user, the workstation name and the workstation
// address in its first three columns and the identifier in the fourth. The dialog's list owns
// the item and deletes it through the base's virtual destructor.
#pragma once

#include "console/HostSessions.h"
#include "module/dialogs/CZLSActiveSessionItem.h"

class ConsoleSessionItem : public CZLSActiveSessionItem {
 public:
  explicit ConsoleSessionItem(const HostSession& session)
      : CZLSActiveSessionItem(session.id, session.user, session.workstationName,
                              session.workstationAddress) {}
};
