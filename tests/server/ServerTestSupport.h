#pragma once
// What the server tests share: a client side that seals requests the way the
// app does (written here from the wire format, independently of the
// server's opening code), and a fixture with a started server.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <memory>
#include <string>
#include <string_view>

#include "crypto/Base64.h"
#include "crypto/Des.h"
#include "crypto/Digest.h"
#include "foundation/BuildSettings.h"
#include "foundation/Sandbox.h"
#include "foundation/Value.h"
#include "server/Server.h"

namespace servertest {

// Every byte but ASCII letters, digits and "-._~" as "%XX", upper-case hex.
inline std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

inline std::string desBase64(std::string_view text, std::string_view key) {
  return kit::Base64::encode(kit::Des::encryptEcb(kit::bytesOf(text), kit::Des::keyFromText(key)));
}

// The app's side of one signed-in installation.
struct App {
  std::string userName = "alice";
  std::string sessionKey = "k3y0fAlice";
  std::string equipNo = "EQUIP-0001";
  std::string deviceID = "DEVICE-0001";
  std::string appVersion = "3.2.0";
  std::string osInfo = "iOS";
  std::string headerKey = kit::BuildSettings::get("HeaderKey");

  httplib::Headers headers() const {
    return {{"deviceID", desBase64(deviceID, headerKey)},
            {"APPVersion", desBase64(appVersion, headerKey)},
            {"ERP", desBase64(userName, headerKey)},
            {"OSInfo", desBase64(osInfo, headerKey)}};
  }

  // "encrypt=" E "&checksum=" C over S = pairs + "&token=" + token, then the
  // unencoded user name and device identifier.
  std::string seal(const std::string& pairs, const std::string& token) const {
    const std::string plain = pairs + "&token=" + token;
    return "encrypt=" + percentEncode(desBase64(plain, sessionKey)) +
           "&checksum=" + percentEncode(kit::Digest::md5Hex(plain)) + "&userName=" + userName + "&equipNo=" + equipNo;
  }
};

// Sends raw bytes on a new connection and reads one reply: the head and as
// many body bytes as its Content-Length says (or until the server closes or
// 5 s pass).
inline std::string rawExchange(int port, const std::string& bytes) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  timeval timeout{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  std::string reply;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    char buffer[4096];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) {
      reply.append(buffer, static_cast<std::size_t>(n));
      auto headEnd = reply.find("\r\n\r\n");
      if (headEnd == std::string::npos) continue;
      auto length = reply.find("Content-Length: ");
      if (length == std::string::npos || length > headEnd) break;
      if (reply.size() >= headEnd + 4 + std::stoul(reply.substr(length + 16))) break;
    }
  }
  ::close(fd);
  return reply;
}

inline kit::Value jsonOf(const httplib::Result& result) {
  return result ? kit::Value::fromJSON(result->body) : kit::Value();
}

class LoopbackServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = std::make_unique<loopback::Server>(options());
    server->seedSession(app.userName, app.sessionKey);
    std::string error;
    ASSERT_TRUE(server->start(&error)) << error;
  }
  void TearDown() override {
    if (server) server->stop();
  }

  virtual loopback::ServerOptions options() {
    loopback::ServerOptions options;
    options.dataFolder = kit::Sandbox::tmp() / "no-demo-data";
    return options;
  }

  httplib::Client client(loopback::ListenerKind kind = loopback::ListenerKind::Outer) {
    httplib::Client c(server->baseUrl(kind));
    c.set_url_encode(false);
    c.set_read_timeout(5, 0);
    if (kind == loopback::ListenerKind::Https) {
      c.set_ca_cert_path(server->certificatePath().string());
      c.enable_server_certificate_verification(true);
    }
    return c;
  }

  std::string fetchToken(loopback::ListenerKind kind = loopback::ListenerKind::Outer) {
    auto c = client(kind);
    auto result = c.Get("/kloMobile/getRandomToken?", app.headers());
    if (!result) return {};
    return jsonOf(result)["content"]["randomToken"].asString();
  }

  httplib::Result postSealed(const std::string& name, const std::string& pairs, const std::string& token) {
    return postForm(name, app.seal(pairs, token));
  }

  httplib::Result postForm(const std::string& name, const std::string& body) {
    auto c = client();
    return c.Post(("/kloMobile/" + name + "?").c_str(), app.headers(), body, "application/x-www-form-urlencoded");
  }

  App app;
  std::unique_ptr<loopback::Server> server;
};

}  // namespace servertest
