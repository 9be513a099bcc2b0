// The server's TLS identity: a P-256 key and a self-signed certificate, kept in the server's
// state folder (SendrelDataDirectory()/hostd) as hostd-key.pem and hostd-cert.pem. Both are
// made at first start, written to a temporary file and renamed so a crash never leaves half a
// key, and readable by their owner only; a file that others may read is refused rather than
// used, since the key must stay secret for clients' pinned fingerprints to mean anything.
#pragma once

#include <filesystem>
#include <string>

#include "hostd/OpenSslHandles.h"

namespace hostd {

struct ServerIdentity {
  KeyHandle key;
  CertificateHandle certificate;
  std::string fingerprint;  // SHA-256 of the certificate, "AB:CD:...", as clients pin it
  bool madeNow = false;     // made at this start, not loaded
};

// The default state folder, created owner-only when missing.
std::filesystem::path DefaultStateFolder();

// Loads the identity from the folder, making it first when the folder holds neither file.
// Throws std::runtime_error naming the file and what is wrong: only one of the two files,
// permissions that let others read, an unreadable file, a key that does not fit the
// certificate.
ServerIdentity LoadOrMakeIdentity(const std::filesystem::path& folder);

// "AB:CD:..." for the certificate's SHA-256 digest.
std::string CertificateFingerprint(X509& certificate);

}  // namespace hostd
