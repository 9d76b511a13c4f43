#include "crypto/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace kit {

Bytes SecureRandom::bytes(std::size_t count) {
  Bytes out(count);
  fill(out);
  return out;
}

void SecureRandom::fill(std::span<std::uint8_t> buffer) {
  std::size_t done = 0;
  while (done < buffer.size()) {
    // A large request may come back short or be interrupted by a signal.
    const ssize_t got = getrandom(buffer.data() + done, buffer.size() - done, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category(), "getrandom");
    }
    done += static_cast<std::size_t>(got);
  }
}

}  // namespace kit
