#include "simhost/ShareRequestRules.h"

#include "simhost/store/HostStore.h"

namespace simhost {
namespace {

// The path, queue or printer file the share names that the host does not have, or None.
ShareRefusal RefusalOfTarget(HostStore& store, std::int64_t systemId, const ShareRecord& share) {
  if (share.type == DeviceType::File) {
    return store.HasDirectory(systemId, share.path) ? ShareRefusal::None
                                                    : ShareRefusal::PathMissing;
  }
  if (!store.HasOutputQueue(systemId, share.outputQueueLibrary, share.outputQueue)) {
    return ShareRefusal::OutputQueueMissing;
  }
  bool noPrinterFile = share.printerFile.empty() && share.printerFileLibrary.empty();
  if (!noPrinterFile &&
      !store.HasPrinterFile(systemId, share.printerFileLibrary, share.printerFile)) {
    return ShareRefusal::PrinterFileMissing;
  }
  return ShareRefusal::None;
}

}  // namespace

ShareRefusal RefusalWhileStopped(HostStore& store, std::int64_t systemId) {
  return store.ReadServerInformation(systemId).fileServerRunning ? ShareRefusal::None
                                                                 : ShareRefusal::FileServerStopped;
}

ShareRefusal RefusalToAdd(HostStore& store, std::int64_t systemId, const ShareRecord& share) {
  if (store.FindShare(systemId, share.name)) return ShareRefusal::ShareExists;
  return RefusalOfTarget(store, systemId, share);
}

ShareRefusal RefusalToChange(HostStore& store, std::int64_t systemId, const ShareRecord& stored,
                             const ShareRecord& changed) {
  if (ShareRefusal refusal = RefusalOfTarget(store, systemId, changed);
      refusal != ShareRefusal::None) {
    return refusal;
  }
  // A list is replaced only by way of an empty one: the caller clears it, then sends the new.
  bool replacesList = !stored.extensions.empty() && !changed.extensions.empty() &&
                      stored.extensions != changed.extensions;
  return replacesList ? ShareRefusal::ExtensionListDiffers : ShareRefusal::None;
}

}  // namespace simhost
