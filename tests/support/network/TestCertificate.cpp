/*
 * Builds a TLS server context around a P-256 key and a self-signed certificate that are made in
 * memory, and writes a certificate's SHA-256 digest as text. Require turns a failed OpenSSL step
 * into an exception, and the owning pointers then free what was made so far.
 */
#include "tests/support/network/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <stdexcept>

namespace testsupport {
namespace {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct X509Free {
  void operator()(X509* certificate) const { X509_free(certificate); }
};

void Require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

}  // namespace

void SslContextDeleter::operator()(SSL_CTX* context) const { SSL_CTX_free(context); }

ServerContext MakeServerContext(int maxVersion, const char* tls12Suites) {
  std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
  Require(key != nullptr, "no key");
  std::unique_ptr<X509, X509Free> certificate(X509_new());
  Require(certificate != nullptr, "no certificate");
  // The field counts from zero, so 2 means an X.509 v3 certificate.
  X509_set_version(certificate.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
  // Valid from a minute ago, so a clock slightly behind does not find it not yet valid.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 60 * 60);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("sendrel test host"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  Require(X509_set_pubkey(certificate.get(), key.get()) == 1, "cannot set the key");
  // Signing comes last because the signature covers the fields set above; success returns the
  // signature's length, hence the test for more than 0.
  Require(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "cannot sign");

  ServerContext context(SSL_CTX_new(TLS_server_method()));
  Require(context != nullptr, "no context");
  Require(SSL_CTX_use_certificate(context.get(), certificate.get()) == 1, "certificate refused");
  Require(SSL_CTX_use_PrivateKey(context.get(), key.get()) == 1, "key refused");
  if (maxVersion != 0) SSL_CTX_set_max_proto_version(context.get(), maxVersion);
  if (tls12Suites != nullptr) {
    Require(SSL_CTX_set_cipher_list(context.get(), tls12Suites) == 1, "suites refused");
  }
  // The context holds its own references to the key and certificate, so both outlive the local
  // pointers that end here.
  return context;
}

std::string CertificateFingerprint(SSL_CTX* context) {
  X509* certificate = SSL_CTX_get0_certificate(context);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  Require(X509_digest(certificate, EVP_sha256(), digest, &length) == 1, "no digest");
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    if (i > 0) text += ':';
    // High half first: 0xAB gives A, then B.
    text += kDigits[digest[i] >> 4];
    text += kDigits[digest[i] & 0xF];
  }
  return text;
}

}  // namespace testsupport
