#include "server/Certificate.h"

#include <arpa/inet.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/FileSystem.h"

namespace loopback {

namespace {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
  void operator()(X509* cert) const { X509_free(cert); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};

std::string sslError(const std::string& what) {
  unsigned long code = ERR_get_error();
  char text[256] = {0};
  if (code != 0) ERR_error_string_n(code, text, sizeof text);
  ERR_clear_error();
  return what + (code != 0 ? std::string(": ") + text : std::string());
}

bool addExtension(X509* cert, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
  if (!ext) return false;
  bool ok = X509_add_ext(cert, ext, -1) == 1;
  X509_EXTENSION_free(ext);
  return ok;
}

bool isIpAddress(const std::string& host) {
  unsigned char buffer[16];
  return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

std::string subjectNames(const std::string& host) {
  std::string names = "IP:127.0.0.1,IP:::1,DNS:localhost";
  if (!host.empty() && host != "127.0.0.1" && host != "::1" && host != "localhost") {
    names += isIpAddress(host) ? ",IP:" + host : ",DNS:" + host;
  }
  return names;
}

// The PEM text that write() puts in a memory buffer; nullopt when it fails.
std::optional<std::string> pemText(const std::function<bool(BIO*)>& write) {
  std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
  if (!bio || !write(bio.get())) return std::nullopt;
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, size > 0 ? static_cast<std::size_t>(size) : 0);
}

}  // namespace

bool Certificate::generate(const std::filesystem::path& folder, const std::string& host, Files& out,
                           std::string& error) {
  auto& fs = kit::FileSystem::shared();
  if (!fs.makeFolders(folder, &error)) return false;

  std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
  if (!key) {
    error = sslError("cannot make the key");
    return false;
  }
  std::unique_ptr<X509, CertFree> cert(X509_new());
  unsigned char serial[8];
  RAND_bytes(serial, sizeof serial);
  serial[0] &= 0x7F;  // a positive serial number
  BIGNUM* serialNumber = BN_bin2bn(serial, sizeof serial, nullptr);
  bool ok = cert && serialNumber && X509_set_version(cert.get(), 2) == 1 &&
            BN_to_ASN1_INTEGER(serialNumber, X509_get_serialNumber(cert.get())) != nullptr &&
            X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) != nullptr &&
            X509_gmtime_adj(X509_getm_notAfter(cert.get()), 60L * 60 * 24 * 30) != nullptr &&
            X509_set_pubkey(cert.get(), key.get()) == 1;
  BN_free(serialNumber);
  if (ok) {
    X509_NAME* name = X509_get_subject_name(cert.get());
    const std::string common = host.empty() ? "localhost" : host;
    ok = X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("KTLO loopback"),
                                    -1, -1, 0) == 1 &&
         X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common.c_str()),
                                    -1, -1, 0) == 1 &&
         X509_set_issuer_name(cert.get(), name) == 1;
  }
  ok = ok && addExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE") &&
       addExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign") &&
       addExtension(cert.get(), NID_ext_key_usage, "serverAuth") &&
       addExtension(cert.get(), NID_subject_key_identifier, "hash") &&
       addExtension(cert.get(), NID_subject_alt_name, subjectNames(host)) &&
       X509_sign(cert.get(), key.get(), EVP_sha256()) > 0;
  if (!ok) {
    error = sslError("cannot make the certificate");
    return false;
  }

  Files files{folder / "certificate.pem", folder / "key.pem"};
  const auto keyText = pemText([&](BIO* bio) {
    return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
  });
  const auto certText = pemText([&](BIO* bio) { return PEM_write_bio_X509(bio, cert.get()) == 1; });
  if (!keyText || !certText) {
    error = sslError("cannot write the certificate files");
    return false;
  }
  // Each file whole or not at all; the key never readable by others.
  if (!fs.writeAtomically(files.privateKey, *keyText, kit::FileSystem::WriteOptions{0600, true}, &error) ||
      !fs.writeAtomically(files.certificate, *certText, kit::FileSystem::WriteOptions{0644, true}, &error))
    return false;
  out = files;
  return true;
}

}  // namespace loopback
