#include "server/SocketScan.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <charconv>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

namespace loopback {

namespace {

int portOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  return -1;
}

// Ports of a connected TCP socket; false for anything else.
bool connectionPorts(int fd, int& local, int& peer) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode)) return false;
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return false;
  local = portOf(address);
  length = sizeof address;
  if (::getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return false;
  peer = portOf(address);
  return local > 0 && peer > 0;
}

std::vector<int> openDescriptors() {
  std::vector<int> fds;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    const std::string name = entry.path().filename().string();
    int fd = -1;
    auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), fd);
    if (failure == std::errc() && end == name.data() + name.size()) fds.push_back(fd);
  }
  return fds;
}

int shutDownWhere(const std::function<bool(int local, int peer)>& matches) {
  int count = 0;
  for (int fd : openDescriptors()) {
    int local = 0;
    int peer = 0;
    if (connectionPorts(fd, local, peer) && matches(local, peer) && ::shutdown(fd, SHUT_RDWR) == 0) ++count;
  }
  return count;
}

}  // namespace

std::vector<SocketScan::Accepted> SocketScan::accepted(int localPort) {
  std::vector<Accepted> out;
  for (int fd : openDescriptors()) {
    int local = 0;
    int peer = 0;
    if (!connectionPorts(fd, local, peer) || local != localPort) continue;
    int unread = 0;
    if (::ioctl(fd, FIONREAD, &unread) != 0) unread = 0;
    out.push_back({peer, unread});
  }
  return out;
}

bool SocketScan::shutDownConnection(int localPort, int peerPort) {
  return shutDownWhere([&](int local, int peer) { return local == localPort && peer == peerPort; }) > 0;
}

int SocketScan::shutDownAccepted(int localPort) {
  return shutDownWhere([&](int local, int) { return local == localPort; });
}

}  // namespace loopback
