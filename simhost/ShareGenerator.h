// Makes the shares of a populate: numbered file shares "GF0000001", ... each on its own
// directory under "/data/generated", and print shares "GP0000001", ... on one output queue,
// with their settings varied by number within what the system's release knows.
#pragma once

#include "simhost/store/OutputQueue.h"
#include "simhost/store/ShareRecord.h"
#include "simhost/store/SystemInfo.h"

namespace simhost {

class ShareGenerator {
 public:
  explicit ShareGenerator(const SystemInfo& system);

  // The file share of that number (1 to 9999999).
  ShareRecord FileShare(int number) const;
  // The print share of that number (1 to 9999999).
  ShareRecord PrintShare(int number) const;
  // The output queue every generated print share serves.
  const OutputQueue& outputQueue() const { return outputQueue_; }

 private:
  SystemInfo system_;
  OutputQueue outputQueue_;
};

}  // namespace simhost
