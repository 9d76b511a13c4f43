#pragma once
// The QR lookup "scan" of the loopback server (sealed like every business
// message). The scanned "content" is the service's host, "#" and a code of
// "scan/codes.json": the code is answered with its target, a message to show
// (type "0") or a page to open (other types, "{server}" standing for this
// server's address). A code the server does not know, or a text without
// "#", is answered with the error envelope "未识别的二维码". A scripted
// reply answers first.
namespace loopback {

class Server;

class ScanService {
 public:
  static constexpr const char* kMessage = "scan";
  static constexpr const char* kUnknown = "未识别的二维码";
  static void install(Server& server);
};

}  // namespace loopback
