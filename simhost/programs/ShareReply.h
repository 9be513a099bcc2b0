// How a share program answers once the host has served (or refused) its request: Completed
// when it was carried out; Failed with the host's message for a refusal (CPFB68A with its
// reason code, CPFB682 for a missing path, CPFB6A4 and CPFB6A5 for a missing output queue or
// printer file); Rejected when the store failed. The refusal's reason goes into the job log.
#pragma once

#include "simhost/ShareRefusal.h"
#include "simhost/Status.h"
#include "simhost/programs/HostProgram.h"
#include "simhost/store/ShareRecord.h"

namespace simhost {

// `share` holds what the request named: the share name, and the path, output queue or
// printer file the messages mention.
transport::CallReply ShareReply(ProgramCall& call, const Status& status, ShareRefusal refusal,
                                const ShareRecord& share);

}  // namespace simhost
