#pragma once
// Why a transfer produced no usable reply. A request that reached the server
// and got any status back is not an error here; callers judge statuses.
#include <string>

namespace kit {

struct HttpError {
  enum class Kind {
    Timeout,       // the request's time-out passed first
    Refused,       // nothing listens there, or the connection was reset before a reply
    HostNotFound,  // the name did not resolve
    Tls,           // the certificate was refused or the TLS handshake failed
    Cancelled,     // for callers that report a cancel; a cancelled operation itself calls nothing
    BadURL,        // malformed address or a scheme other than http and https
    BadStatus,     // the reply's status says failure (used where a caller asked for 2xx)
    Network,       // any other transport failure
  };

  Kind kind = Kind::Network;
  std::string text;  // readable reason; never holds the request's body or headers

  static const char* kindName(Kind kind);
};

}  // namespace kit
