/*
 * Sets up the Schannel client credentials for TLS 1.3 and 1.2 and turns SSPI statuses and
 * certificates into text. Acquire tries the newer description of TLS first and falls back to the
 * older one. Both attempts go through AcquireWith, which records whether there is a handle for the
 * destructor to free. When the second attempt fails too, SecurityStatusText words the fault.
 * CertificateFingerprint stands apart from the credentials and hashes the encoded certificate with
 * a BCrypt object made for that one digest.
 */
#include "transport/network/SchannelHandlesWindows.h"

#include <bcrypt.h>

#include <cwchar>
#include <iterator>
#include <vector>

#include "transport/wire/FingerprintText.h"

namespace transport::network::windows {
namespace {

// Schannel checks neither chain nor name: the certificate is self-signed and pinned instead.
constexpr DWORD kCredentialFlags = SCH_CRED_MANUAL_CRED_VALIDATION | SCH_CRED_NO_DEFAULT_CREDS |
                                   SCH_CRED_NO_SERVERNAME_CHECK | SCH_USE_STRONG_CRYPTO;

// The name of an SSPI status a TLS connection meets, for systems without words for it.
const char* SecurityStatusName(SECURITY_STATUS status) {
  struct Named {
    SECURITY_STATUS status;
    const char* name;
  };
  static constexpr Named kNames[] = {
      {SEC_E_INTERNAL_ERROR, "SEC_E_INTERNAL_ERROR"},
      {SEC_E_ILLEGAL_MESSAGE, "SEC_E_ILLEGAL_MESSAGE"},
      {SEC_E_ALGORITHM_MISMATCH, "SEC_E_ALGORITHM_MISMATCH"},
      {SEC_E_DECRYPT_FAILURE, "SEC_E_DECRYPT_FAILURE"},
      {SEC_E_MESSAGE_ALTERED, "SEC_E_MESSAGE_ALTERED"},
      {SEC_E_INVALID_TOKEN, "SEC_E_INVALID_TOKEN"},
      {SEC_E_UNSUPPORTED_FUNCTION, "SEC_E_UNSUPPORTED_FUNCTION"},
      {SEC_E_UNKNOWN_CREDENTIALS, "SEC_E_UNKNOWN_CREDENTIALS"},
      {SEC_E_NO_CREDENTIALS, "SEC_E_NO_CREDENTIALS"},
      {SEC_E_CERT_UNKNOWN, "SEC_E_CERT_UNKNOWN"},
      {SEC_E_INVALID_HANDLE, "SEC_E_INVALID_HANDLE"},
      {SEC_E_CONTEXT_EXPIRED, "SEC_E_CONTEXT_EXPIRED"},
      {SEC_E_INSUFFICIENT_MEMORY, "SEC_E_INSUFFICIENT_MEMORY"},
  };
  for (const Named& named : kNames) {
    if (named.status == status) return named.name;
  }
  // Null tells SecurityStatusText to leave the system's text as it is.
  return nullptr;
}

// Lengths in a UNICODE_STRING count bytes and leave out the terminator, so L"AES" gives 6. The
// result points at the caller's text without copying it, so the text must outlive it.
UNICODE_STRING Unicode(const wchar_t* text) {
  const auto bytes = static_cast<USHORT>(std::wcslen(text) * sizeof(wchar_t));
  return {bytes, bytes, const_cast<wchar_t*>(text)};
}

// An algorithm handle of BCrypt and a hash made with it, closed on every exit.
class Sha256 {
 public:
  Sha256() {
    if (BCryptOpenAlgorithmProvider(&algorithm_, BCRYPT_SHA256_ALGORITHM, nullptr, 0) != 0) {
      // With no algorithm the else branch is skipped and hash_ stays null, which is what Digest
      // tests; a failure in the constructor shows up there as an empty digest.
      algorithm_ = nullptr;
    } else if (BCryptCreateHash(algorithm_, &hash_, nullptr, 0, nullptr, 0, 0) != 0) {
      hash_ = nullptr;
    }
  }
  // The hash goes before the algorithm provider it was made from.
  ~Sha256() {
    if (hash_ != nullptr) BCryptDestroyHash(hash_);
    if (algorithm_ != nullptr) BCryptCloseAlgorithmProvider(algorithm_, 0);
  }
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  // The digest of the bytes; empty when BCrypt cannot make it.
  std::vector<std::uint8_t> Digest(const BYTE* bytes, DWORD size) {
    // BCryptFinishHash wants a buffer of exactly the hash's length, 32 bytes for SHA-256.
    std::vector<std::uint8_t> digest(32);
    // Finishing uses the hash up, since it was not created as reusable: one object gives one
    // digest.
    if (hash_ == nullptr || BCryptHashData(hash_, const_cast<BYTE*>(bytes), size, 0) != 0 ||
        BCryptFinishHash(hash_, digest.data(), static_cast<ULONG>(digest.size()), 0) != 0) {
      return {};
    }
    return digest;
  }

 private:
  BCRYPT_ALG_HANDLE algorithm_ = nullptr;
  BCRYPT_HASH_HANDLE hash_ = nullptr;
};

}  // namespace

std::string SecurityStatusText(SECURITY_STATUS status) {
  const DWORD code = static_cast<DWORD>(status);
  std::string text = SystemErrorText(code);
  const char* name = SecurityStatusName(status);
  // Finding the prefix at position 0 means the system had no words for the code.
  // SEC_E_INVALID_TOKEN with the text "error 0x80090308" becomes "SEC_E_INVALID_TOKEN, error
  // 0x80090308"; a text in words comes back unchanged.
  if (name == nullptr || text.rfind("error 0x", 0) != 0) return text;
  return std::string(name) + ", " + text;
}
bool Credentials::Acquire(Fault* fault) {
  // The entries below point at cbc and at string constants, so these locals must live until
  // AcquireWith returns. A chaining mode count of 0 covers the whole algorithm, while the AES
  // entry names one mode and so turns off CBC but leaves GCM.
  UNICODE_STRING cbc = Unicode(BCRYPT_CHAIN_MODE_CBC);
  // The TLS 1.2 suites the Linux connection refuses: key exchanges that are not ephemeral
  // elliptic curves, and ciphers without authenticated encryption.
  CRYPTO_SETTINGS refused[] = {
      {TlsParametersCngAlgUsageKeyExchange, Unicode(BCRYPT_RSA_ALGORITHM), 0, nullptr, 0, 0},
      {TlsParametersCngAlgUsageKeyExchange, Unicode(BCRYPT_DH_ALGORITHM), 0, nullptr, 0, 0},
      {TlsParametersCngAlgUsageCipher, Unicode(BCRYPT_AES_ALGORITHM), 1, &cbc, 0, 0}};
  TLS_PARAMETERS parameters{};
  // The field lists what is off, so the two wanted bits are inverted: every protocol bit except
  // those of the TLS 1.3 and 1.2 clients is set.
  parameters.grbitDisabledProtocols = ~static_cast<DWORD>(SP_PROT_TLS1_3_CLIENT |
                                                          SP_PROT_TLS1_2_CLIENT);
  parameters.cDisabledCrypto = static_cast<DWORD>(std::size(refused));
  parameters.pDisabledCrypto = refused;
  SCH_CREDENTIALS current{};
  current.dwVersion = SCH_CREDENTIALS_VERSION;
  current.dwFlags = kCredentialFlags;
  current.cTlsParameters = 1;
  current.pTlsParameters = &parameters;
  // The status of this attempt is dropped; if the second attempt fails as well, the fault tells of
  // that one.
  if (AcquireWith(&current) == SEC_E_OK) return true;
  SCHANNEL_CRED older{};
  older.dwVersion = SCHANNEL_CRED_VERSION;
  older.dwFlags = kCredentialFlags;
  older.grbitEnabledProtocols = SP_PROT_TLS1_2_CLIENT;
  const SECURITY_STATUS status = AcquireWith(&older);
  if (status == SEC_E_OK) return true;
  *fault = {FaultKind::TlsFailed, "cannot set up TLS: " + SecurityStatusText(status)};
  return false;
}

// The parameter is untyped because Schannel takes both structures through the same pointer and
// tells them apart by the version in their first field.
SECURITY_STATUS Credentials::AcquireWith(void* description) {
  TimeStamp expiry;
  const SECURITY_STATUS status = AcquireCredentialsHandleW(
      nullptr, const_cast<wchar_t*>(UNISP_NAME_W), SECPKG_CRED_OUTBOUND, nullptr, description,
      nullptr, nullptr, &handle_, &expiry);
  // Set after a failure too, so that the destructor frees handle_ only when it was really
  // acquired.
  held_ = status == SEC_E_OK;
  return status;
}

std::string CertificateFingerprint(PCCERT_CONTEXT certificate) {
  std::vector<std::uint8_t> digest =
      Sha256().Digest(certificate->pbCertEncoded, certificate->cbCertEncoded);
  return digest.empty() ? std::string() : wire::FingerprintText(digest);
}

}  // namespace transport::network::windows
