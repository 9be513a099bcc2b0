// Why the host refused a share request that depends on its state rather than on the values
// sent: the file server, the shares it has, its directory tree, output queues and printer
// files. The share programs turn each into the host message a real host ends with.
#pragma once

namespace simhost {

enum class ShareRefusal {
  None,  // the request was carried out
  FileServerStopped,
  ShareExists,   // adding a name the server has, of either kind
  ShareMissing,  // changing or removing a share the server does not have
  PathMissing,   // the path is not a directory of the tree
  OutputQueueMissing,
  PrinterFileMissing,
  ExtensionListDiffers,  // a new, non-empty list where the stored one is not empty
};

}  // namespace simhost
