#include "ui/XvfbDisplay.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <random>

#include "foundation/FileSystem.h"
#include "foundation/Log.h"

namespace kit {

namespace {

constexpr const char* kLog = "display";
pid_t gServer = 0;
std::string gDisplay;
std::string gAuthDir;

void stopServer() {
  if (gServer > 0) {
    ::kill(gServer, SIGTERM);
    ::waitpid(gServer, nullptr, 0);
    gServer = 0;
  }
  // The real door: this runs at exit, after any door a test put in front.
  if (!gAuthDir.empty()) FileSystem::real().removeAll(gAuthDir);
}

std::string randomCookie() {
  std::random_device device;
  std::string bytes;
  for (int i = 0; i < 16; ++i) bytes += static_cast<char>(device() & 0xff);
  return bytes;
}

// An authority file whose one entry holds the cookie for any display of
// this host (family "wild", no display number), so the server may pick its
// own free display.
bool writeAuthority(const std::string& path, const std::string& cookieBytes) {
  auto field = [](std::string& out, const std::string& bytes) {
    out += static_cast<char>((bytes.size() >> 8) & 0xff);
    out += static_cast<char>(bytes.size() & 0xff);
    out += bytes;
  };
  std::string entry = {static_cast<char>(0xff), static_cast<char>(0xff)};
  field(entry, "");
  field(entry, "");
  field(entry, "MIT-MAGIC-COOKIE-1");
  field(entry, cookieBytes);
  // Read by the display server of this run only: no fsync needed.
  return FileSystem::real().writeAtomically(path, entry, FileSystem::WriteOptions{0600, false});
}

// Starts Xvfb on a display it picks; answers the display once the server
// is ready, or "" when it gave up.
std::string startServer(const std::string& authFile) {
  int ready[2];
  if (::pipe2(ready, O_CLOEXEC) != 0) return "";
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(ready[0]);
    ::close(ready[1]);
    return "";
  }
  if (pid == 0) {
    // The server must not outlive us, even when we are killed.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(1);
    ::setsid();
    const int fd = ::dup(ready[1]);  // without close-on-exec
    const std::string fdText = std::to_string(fd);
    const int devnull = ::open("/dev/null", O_RDWR);
    if (devnull >= 0) {
      ::dup2(devnull, 0);
      ::dup2(devnull, 1);
      ::dup2(devnull, 2);
    }
    ::execlp("Xvfb", "Xvfb", "-displayfd", fdText.c_str(), "-screen", "0", "1280x1280x24", "-nolisten", "tcp",
             "-auth", authFile.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ready[1]);
  // The display number, then a line end, once ready; end of file on failure.
  std::string number;
  char c;
  for (;;) {
    const ssize_t got = ::read(ready[0], &c, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || c == '\n') break;
    number += c;
  }
  ::close(ready[0]);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    return "";
  }
  gServer = pid;
  return ":" + number;
}

}  // namespace

std::string XvfbDisplay::ensure() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (const char* d = std::getenv("DISPLAY"); d && *d) {
      gDisplay = d;
      return;
    }
    const auto folder = FileSystem::real().makeUniqueFolder("/tmp", "ktlo-x11");
    if (!folder) {
      Log::error(kLog, "no folder for the display's authority file");
      return;
    }
    gAuthDir = folder->string();  // mode 0700: the cookie stays ours
    const std::string authFile = gAuthDir + "/Xauthority";
    if (!writeAuthority(authFile, randomCookie())) {
      Log::error(kLog, "could not write the display's authority file");
      stopServer();
      return;
    }
    const std::string display = startServer(authFile);
    if (display.empty()) {
      Log::error(kLog, "could not start Xvfb");
      stopServer();
      return;
    }
    gDisplay = display;
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("XAUTHORITY", authFile.c_str(), 1);
    std::atexit(stopServer);
  });
  return gDisplay;
}

bool XvfbDisplay::started() { return gServer > 0; }

}  // namespace kit
