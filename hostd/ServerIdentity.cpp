/*
 * Gives the server its TLS key and certificate, made on the first start and read back later.
 * LoadOrMakeIdentity looks for the two files and goes one of three ways: with neither present it
 * makes and stores a new pair, with both it loads and cross-checks them, and with one it refuses.
 * Reading goes through an owner and mode check, while writing goes through a temporary file that
 * is synced and then renamed. Either way the fingerprint is computed last, from the certificate
 * that will be served. Failures are thrown as exceptions, so no half-filled identity is returned.
 */
#include "hostd/ServerIdentity.h"

#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <stdexcept>
#include <system_error>

#include "platform/linux/StateDirectories.h"
#include "transport/wire/FingerprintText.h"

namespace hostd {
namespace {

constexpr const char* kKeyFile = "hostd-key.pem";
constexpr const char* kCertificateFile = "hostd-cert.pem";
// Ten years of 366 days: 3660 days, or 316,224,000 seconds.
constexpr long kValiditySeconds = 10L * 366 * 24 * 60 * 60;

// The result of fclose is dropped here, so a writer must flush and check the stream before its
// handle goes.
struct CloseFile {
  void operator()(FILE* stream) const { std::fclose(stream); }
};
using FileHandle = std::unique_ptr<FILE, CloseFile>;

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
  throw std::runtime_error(file.string() + ": " + what);
}

// Opens a file only the owner may read or write, which must not exist yet.
FileHandle CreatePrivateFile(const std::filesystem::path& file) {
  // O_EXCL makes the call fail on an existing name, even a symbolic link, and the mode is set at
  // creation, so there is no moment when others could open the file.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) Fail(file, std::system_category().message(errno));
  FILE* stream = ::fdopen(fd, "w");
  // A failed fdopen does not take over the descriptor, so it has to be closed here; after success
  // the stream owns it.
  if (stream == nullptr) {
    ::close(fd);
    Fail(file, std::system_category().message(errno));
  }
  return FileHandle(stream);
}

// Writes through `write` into a temporary file beside `file`, then renames it into place.
template <typename Writer>
void WritePrivately(const std::filesystem::path& file, Writer write) {
  // The suffix is appended to the whole name, giving hostd-key.pem.new in the same folder. Staying
  // in one folder keeps the rename within one file system, where it replaces the target in a
  // single step.
  std::filesystem::path temporary = file;
  temporary += ".new";
  std::error_code ignored;
  // A temporary file left by an interrupted run would make the exclusive creation fail. An error
  // here is ignored because that creation reports any name still in the way.
  std::filesystem::remove(temporary, ignored);
  {
    FileHandle stream = CreatePrivateFile(temporary);
    // The writer must return 1 for success, as OpenSSL's PEM_write functions do.
    if (write(stream.get()) != 1) Fail(temporary, "could not be written: " + TakeOpenSslError());
    // fflush hands the stream's buffer to the kernel and fsync puts it on disk. Both come before
    // the rename, or a crash could leave the final name on an empty or partial file.
    if (std::fflush(stream.get()) != 0 || ::fsync(::fileno(stream.get())) != 0) {
      Fail(temporary, std::system_category().message(errno));
    }
  }
  // Reached only when everything was written and the stream is closed; an earlier failure throws
  // and leaves the file at the final name as it was.
  std::filesystem::rename(temporary, file);
}

void CheckPrivate(const std::filesystem::path& file) {
  struct stat status {};
  // stat follows symbolic links, so the owner and mode judged are those of the file that a link
  // points to.
  if (::stat(file.c_str(), &status) != 0) Fail(file, std::system_category().message(errno));
  if (status.st_uid != ::geteuid()) Fail(file, "belongs to another user; the server will not use it");
  // 077 covers each permission bit of group and others: 0640 leaves 040 and is refused, while 0600
  // and 0400 leave 0 and pass.
  if ((status.st_mode & 077) != 0) {
    Fail(file, "may be read by others; make it readable by its owner only (chmod 600) or remove "
               "both hostd files to have new ones made");
  }
}

// Builds the extension from OpenSSL's configuration syntax, with the certificate as both issuer
// and subject because it signs itself. X509_add_ext stores a copy, so the handle still frees its
// own object.
void AddExtension(X509& certificate, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, &certificate, &certificate, nullptr, nullptr, 0);
  ExtensionHandle extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
  if (!extension || X509_add_ext(&certificate, extension.get(), -1) != 1) {
    throw std::runtime_error("the certificate extension " + std::string(value) +
                             " could not be made: " + TakeOpenSslError());
  }
}

CertificateHandle MakeCertificate(EVP_PKEY& key) {
  CertificateHandle certificate(X509_new());
  BignumHandle serial(BN_new());
  // The chain stops at the first failure, so a null certificate or serial is never dereferenced.
  // Version 2 is the encoding of X.509 v3, which extensions need. A 63-bit serial stays positive
  // within eight bytes, and the start time lies an hour back so that clients whose clocks run a
  // little slow accept a new certificate.
  bool made = certificate && serial && X509_set_version(certificate.get(), 2) == 1 &&
              BN_rand(serial.get(), 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
              BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate.get())) != nullptr &&
              X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60 * 60) != nullptr &&
              X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValiditySeconds) != nullptr &&
              X509_set_pubkey(certificate.get(), &key) == 1;
  // The name belongs to the certificate and must not be freed here. Filling it in place sets the
  // subject; copying it to the issuer below makes the certificate self-issued.
  X509_NAME* name = certificate ? X509_get_subject_name(certificate.get()) : nullptr;
  made = made && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                            reinterpret_cast<const unsigned char*>("sendrel-hostd"),
                                            -1, -1, 0) == 1 &&
         X509_set_issuer_name(certificate.get(), name) == 1;
  if (!made) throw std::runtime_error("the certificate could not be made: " + TakeOpenSslError());
  // Extensions have to be in place before signing, since the signature covers them.
  AddExtension(*certificate, NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(*certificate, NID_key_usage, "critical,digitalSignature");
  AddExtension(*certificate, NID_ext_key_usage, "serverAuth");
  AddExtension(*certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
  // X509_sign returns the signature's size, so 0 is the failure value and success is not 1.
  if (X509_sign(certificate.get(), &key, EVP_sha256()) == 0) {
    throw std::runtime_error("the certificate could not be signed: " + TakeOpenSslError());
  }
  return certificate;
}

ServerIdentity MakeIdentity(const std::filesystem::path& keyFile, const std::filesystem::path& certificateFile) {
  ServerIdentity identity;
  identity.key.reset(EVP_EC_gen("P-256"));
  if (!identity.key) throw std::runtime_error("the server key could not be made: " + TakeOpenSslError());
  identity.certificate = MakeCertificate(*identity.key);
  // The certificate goes first: a key without a certificate beside it is never taken for a
  // finished identity.
  WritePrivately(certificateFile, [&](FILE* out) { return PEM_write_X509(out, identity.certificate.get()); });
  // No cipher or passphrase is given, so the key is stored unencrypted and its secrecy rests on
  // the 0600 mode set by CreatePrivateFile.
  WritePrivately(keyFile, [&](FILE* out) {
    return PEM_write_PrivateKey(out, identity.key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  identity.madeNow = true;
  return identity;
}

// The certificate passes the same check as the key, so loosening the mode of either file stops the
// start. The "e" in the mode keeps the descriptor from programs started later.
FileHandle OpenForReading(const std::filesystem::path& file) {
  CheckPrivate(file);
  FileHandle stream(std::fopen(file.c_str(), "re"));
  if (!stream) Fail(file, std::system_category().message(errno));
  return stream;
}

ServerIdentity LoadIdentity(const std::filesystem::path& keyFile, const std::filesystem::path& certificateFile) {
  ServerIdentity identity;
  // The temporary file handle lives until the end of this statement, so the stream is open during
  // the read and closed right after it.
  identity.key.reset(PEM_read_PrivateKey(OpenForReading(keyFile).get(), nullptr, nullptr, nullptr));
  if (!identity.key) Fail(keyFile, "holds no readable private key: " + TakeOpenSslError());
  identity.certificate.reset(PEM_read_X509(OpenForReading(certificateFile).get(), nullptr, nullptr, nullptr));
  if (!identity.certificate) Fail(certificateFile, "holds no readable certificate: " + TakeOpenSslError());
  // Compares the public key in the certificate with that of the private key, which catches a pair
  // mixed from two different identities.
  if (X509_check_private_key(identity.certificate.get(), identity.key.get()) != 1) {
    Fail(keyFile, "does not belong to the certificate in " + certificateFile.string());
  }
  return identity;
}

}  // namespace

std::filesystem::path DefaultStateFolder() { return win32::SendrelDataDirectory() / "hostd"; }

ServerIdentity LoadOrMakeIdentity(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  // Applied at each start, so an existing folder with wider permissions is narrowed to its owner
  // too.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  std::filesystem::path keyFile = folder / kKeyFile;
  std::filesystem::path certificateFile = folder / kCertificateFile;
  bool haveKey = std::filesystem::exists(keyFile);
  bool haveCertificate = std::filesystem::exists(certificateFile);
  ServerIdentity identity;
  if (!haveKey && !haveCertificate) {
    identity = MakeIdentity(keyFile, certificateFile);
  } else if (haveKey != haveCertificate) {
    // Names the file that is absent. Making only that one anew would not do: a new key would not
    // fit the old certificate, and a new certificate would change the fingerprint that clients
    // pinned.
    Fail(haveKey ? certificateFile : keyFile,
         "is missing while its partner is there; remove both hostd files to have new ones made");
  } else {
    identity = LoadIdentity(keyFile, certificateFile);
  }
  identity.fingerprint = CertificateFingerprint(*identity.certificate);
  return identity;
}

// The digest covers the certificate's DER encoding, so the PEM file's line breaks do not affect
// it. SHA-256 fills 32 bytes of the larger buffer, and length limits the text to those.
std::string CertificateFingerprint(X509& certificate) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (X509_digest(&certificate, EVP_sha256(), digest, &length) != 1) {
    throw std::runtime_error("the certificate's fingerprint could not be taken: " + TakeOpenSslError());
  }
  return transport::wire::FingerprintText(std::span<const std::uint8_t>(digest, length));
}

}  // namespace hostd
