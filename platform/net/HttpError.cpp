/*
 * Gives each error kind a fixed lower-case text; a value outside the enumerators falls past the
 * switch and reads as "network".
 */
#include "net/HttpError.h"

namespace kit {

const char* HttpError::kindName(Kind kind) {
  switch (kind) {
    case Kind::Timeout: return "timeout";
    case Kind::Refused: return "refused";
    case Kind::HostNotFound: return "host not found";
    case Kind::Tls: return "tls";
    case Kind::Cancelled: return "cancelled";
    case Kind::BadURL: return "bad url";
    case Kind::BadStatus: return "bad status";
    case Kind::Network: return "network";
  }
  return "network";
}

}  // namespace kit
