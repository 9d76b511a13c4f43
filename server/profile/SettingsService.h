#pragma once
// The settings list's messages of the loopback server:
//
//   version          the release on offer for "type" "iphone" (the demo
//                    data "version.json", an older release than the app's,
//                    so no update is offered; "releases/newer.json" and
//                    "releases/forced.json" hold a newer optional and a newer
//                    forced one, for the simulator's "reply version FILE");
//                    another type is refused
//   opinionFeedback  takes the feedback of the sender: its "userName" must be
//                    the sender and its "content" must not be empty; kept
//                    in the request record like every message
//
// Both come as numbered requests (and "version" as a chain request too),
// opened as the numbered routes open them. A scripted reply answers in
// place of the checks. Handlers run on the server's listener threads.
namespace loopback {

class Server;

class SettingsService {
 public:
  static constexpr const char* kWrongType = "不支持的客户端类型";
  static constexpr const char* kNotTheSender = "反馈人与登录用户不一致";
  static constexpr const char* kEmptyFeedback = "反馈内容不能为空";

  static void install(Server& server);
};

}  // namespace loopback
