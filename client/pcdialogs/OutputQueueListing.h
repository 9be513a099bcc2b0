// The output queues of a host system as the pick dialog lists them: read through the host
// object-list library for a library filter (a name, a generic name, "*LIBL", "*ALL" or
// "*CURLIB") and a name filter (a name, a generic name or "*ALL"), each queue with its name,
// library and description as the host holds them, without trailing blanks.
#pragma once

#include <vector>

#include "platform/afx/CString.h"

struct ListedOutputQueue {
  CString name;
  CString library;
  CString description;
};

struct OutputQueueListing {
  enum class Outcome {
    kListed,     // queues holds every queue the host listed (possibly none)
    kNotOpened,  // the host refused the filters or could not be reached; reason says why
    kCutShort,   // reading stopped at a failure; queues holds those read before it
  };
  Outcome outcome = Outcome::kListed;
  std::vector<ListedOutputQueue> queues;
  CString reason;
};

// Lists the system's output queues; the library's handles are given back on every exit.
OutputQueueListing ListOutputQueues(const CString& system, const CString& library,
                                    const CString& name);
