#pragma once
// The chat apps' open platforms as the app's sign-in operations reach them:
// WeChat's token exchange ("/sns/oauth2/access_token") and profile
// ("/sns/userinfo"), Weibo's profile ("/2/users/show.json"). Served on every
// listener; the app reaches them over HTTPS (its API host settings point at
// the HTTPS listener).
//
// The token exchange checks the app id and secret against the build
// settings "WeChatAppId" and "WeChatAppSecret" and hands out a token and an
// open id per code; the profile answers only a pair it handed out. Errors
// come as WeChat writes them, {"errcode":N,"errmsg":"..."} with HTTP 200.
// Weibo's profile needs a token and a uid, else HTTP 400 with
// {"error":...,"error_code":N}.
//
// Records carry the message names "sns/oauth2/access_token",
// "sns/userinfo" and "2/users/show.json" (scripted replies by those names
// take precedence), and in details what was checked; never the secret.
// Thread-safe: handlers run on the listeners' threads.
namespace loopback {

class Server;

class ChatAppServices {
 public:
  static constexpr const char* kTokenMessage = "sns/oauth2/access_token";
  static constexpr const char* kUserInfoMessage = "sns/userinfo";
  static constexpr const char* kWeiboUserMessage = "2/users/show.json";

  static void install(Server& server);
};

}  // namespace loopback
