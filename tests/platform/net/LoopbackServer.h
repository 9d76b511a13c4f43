#pragma once
// Test-only: an httplib server on 127.0.0.1 at a free port, serving in its
// own thread; plain HTTP, or HTTPS with a certificate made by the test.
// Handlers that must hold a request wait on a Latch, which the destructor
// opens so that stopping never waits on a held handler.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

// Opens once; waiters block until then or until their limit.
class Latch {
 public:
  void open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    cv_.notify_all();
  }
  bool wait(double seconds = 10) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return open_; });
  }
  bool isOpen() {
    std::lock_guard lock(mutex_);
    return open_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool open_ = false;
};

struct CertificateFiles {
  std::filesystem::path cert;
  std::filesystem::path key;
};

// A self-signed P-256 certificate for 127.0.0.1 and localhost, valid one day.
inline CertificateFiles makeSelfSignedCertificate(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  const char* extensions[][2] = {{"basicConstraints", "critical,CA:TRUE"},
                                 {"keyUsage", "critical,digitalSignature,keyCertSign"},
                                 {"subjectAltName", "IP:127.0.0.1,DNS:localhost"}};
  for (auto& [ext, value] : extensions) {
    X509_EXTENSION* e = X509V3_EXT_conf(nullptr, &ctx, ext, value);
    X509_add_ext(cert, e, -1);
    X509_EXTENSION_free(e);
  }
  X509_sign(cert, key, EVP_sha256());

  CertificateFiles files{dir / "cert.pem", dir / "key.pem"};
  FILE* f = std::fopen(files.cert.c_str(), "wb");
  PEM_write_X509(f, cert);
  std::fclose(f);
  f = std::fopen(files.key.c_str(), "wb");
  PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(f);
  X509_free(cert);
  EVP_PKEY_free(key);
  return files;
}

class LoopbackServer {
 public:
  LoopbackServer() : server_(std::make_unique<httplib::Server>()), scheme_("http") { configure(); }
  explicit LoopbackServer(const CertificateFiles& tls)
      : server_(std::make_unique<httplib::SSLServer>(tls.cert.c_str(), tls.key.c_str())), scheme_("https") {
    configure();
  }
  ~LoopbackServer() { stop(); }

  // Add routes before start().
  httplib::Server& routes() { return *server_; }

  void start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  void stop() {
    for (auto* latch : latches_) latch->open();
    if (thread_.joinable()) {
      server_->stop();
      thread_.join();
    }
  }

  // A latch the server opens when it stops.
  Latch& latch() {
    latches_.push_back(new Latch);
    owned_.emplace_back(latches_.back());
    return *latches_.back();
  }

  int port() const { return port_; }
  std::string url(const std::string& path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void configure() {
    server_->new_task_queue = [] { return new httplib::ThreadPool(16); };
    // Without it a reply's second write waits for the client's delayed ACK.
    server_->set_tcp_nodelay(true);
    // One request per connection: a kept-alive idle connection of the shared
    // client would hold the server's stop for its keep-alive time.
    server_->set_keep_alive_max_count(1);
  }

  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  int port_ = 0;
  std::thread thread_;
  std::vector<Latch*> latches_;
  std::vector<std::unique_ptr<Latch>> owned_;
};

// Keeps each request exactly as it came over the wire (request line, header
// lines and body) and answers 200 "ok", one connection at a time.
class RawCapture {
 public:
  RawCapture() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener_, 8);
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~RawCapture() {
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::vector<std::string> requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void serve() {
    for (;;) {
      int fd = ::accept(listener_, nullptr, nullptr);
      if (fd < 0) return;
      std::string data;
      char buf[4096];
      std::size_t wanted = std::string::npos;
      while (data.size() < wanted) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        data.append(buf, static_cast<std::size_t>(n));
        auto end = data.find("\r\n\r\n");
        if (wanted == std::string::npos && end != std::string::npos) wanted = end + 4 + contentLength(data.substr(0, end));
      }
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(data);
      }
      const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
      ::send(fd, reply, sizeof reply - 1, MSG_NOSIGNAL);
      ::close(fd);
    }
  }
  static std::size_t contentLength(const std::string& head) {
    std::string lower;
    for (char c : head) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    auto at = lower.find("\r\ncontent-length:");
    return at == std::string::npos ? 0 : std::stoul(head.substr(at + 17));
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> requests_;
};

// A port where nothing listens: bound (never listened on), then released.
inline int closedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

}  // namespace nettest
