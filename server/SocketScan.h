#pragma once
// Finds this process's accepted TCP connections by their ports. The HTTP
// library hands handlers no socket, yet a scripted fault must close a
// connection without a reply, and stopping a listener must end its
// kept-alive connections at once rather than after their idle time-out.
namespace loopback {

class SocketScan {
 public:
  // Shuts down (both ways) the connection whose local and peer ports are
  // these; false when none is open.
  static bool shutDownConnection(int localPort, int peerPort);
  // Shuts down every connection accepted on the local port (the listening
  // socket itself is left alone); answers how many.
  static int shutDownAccepted(int localPort);
};

}  // namespace loopback
