#pragma once
// Which certificates an HTTPS request trusts: the system's store, a CA file,
// or PEM text held in memory. Certificates are always verified, host name
// included; one that no trusted authority signed is refused.
#include <filesystem>
#include <string>

namespace kit {

struct TlsTrust {
  enum class Source { System, CAFile, PEM };

  Source source = Source::System;
  std::string value;  // the CA file's path or the PEM text

  static TlsTrust system() { return {}; }
  static TlsTrust caFile(const std::filesystem::path& path) { return {Source::CAFile, path.string()}; }
  static TlsTrust pem(std::string text) { return {Source::PEM, std::move(text)}; }
};

}  // namespace kit
