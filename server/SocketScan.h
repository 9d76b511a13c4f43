#pragma once
// Finds this process's accepted TCP connections by their ports. The HTTP
// library hands handlers no socket, yet a scripted fault must close a
// connection without a reply, and stopping a listener must end its
// kept-alive connections at once rather than after their idle time-out.
#include <vector>

namespace loopback {

class SocketScan {
 public:
  struct Accepted {
    int peerPort = 0;
    // Bytes the peer sent that no one has read yet.
    int unread = 0;
  };
  // The connections accepted on the local port that are open now.
  static std::vector<Accepted> accepted(int localPort);
  // Shuts down (both ways) the connection whose local and peer ports are
  // these; false when none is open.
  static bool shutDownConnection(int localPort, int peerPort);
  // Shuts down every connection accepted on the local port (the listening
  // socket itself is left alone); answers how many.
  static int shutDownAccepted(int localPort);
};

}  // namespace loopback
