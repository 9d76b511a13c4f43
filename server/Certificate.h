#pragma once
// A self-signed certificate for the HTTPS listener, made with OpenSSL at
// start-up: an EC P-256 key and a certificate that is its own CA, naming the
// listener's host (and 127.0.0.1, ::1 and "localhost") as subject names, so
// a client that trusts the certificate file verifies the host as well.
#include <filesystem>
#include <string>

namespace loopback {

class Certificate {
 public:
  struct Files {
    std::filesystem::path certificate;  // PEM; also the CA file clients trust
    std::filesystem::path privateKey;   // PEM, mode 0600
  };

  // Writes "certificate.pem" and "key.pem" into the folder (created when missing).
  static bool generate(const std::filesystem::path& folder, const std::string& host, Files& out, std::string& error);
};

}  // namespace loopback
