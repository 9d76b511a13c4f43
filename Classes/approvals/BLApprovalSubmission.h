#pragma once
// What every screen that approves or rejects to-do items shares about
// "submitApplication": the request's keys, which replies count as done,
// and which of the sent ids the reply leaves to remove. Class operations
// only; main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"

class BLApprovalSubmission {
 public:
  static constexpr const char* kMessage = "submitApplication";
  static constexpr const char* kApprove = "1";
  static constexpr const char* kReject = "2";
  static constexpr std::size_t kMaximumIds = 100;
  static constexpr const char* kLimitFormat = "最多%d条,别贪多哦";
  static constexpr const char* kEmptyReplyText = "请求失败，服务器响应超时,错误码:1403";
  static constexpr const char* kFailedText = "请求失败，服务器响应超时,错误码:1402";

  // userName (when stored), "reqIds" joined by ",", "submitResult" and
  // "submitComments"; nil without a stored user name.
  static kit::Value requestDict(const std::vector<std::string>& reqIds, const std::string& status,
                                const std::string& comments);
  // The comment a submission carries: the opinion for a rejection only, so
  // an opinion is never sent with a later approval.
  static std::string commentsFor(const std::string& status, const std::string& opinion);
  // Not a dictionary, or one without keys.
  static bool replyIsEmpty(const kit::Value& reply);
  // Whether the server took the submission: "errorCode" 0 (or none). Any
  // other code leaves the items where they are.
  static bool replySucceeded(const kit::Value& reply);
  // The sent ids the reply's failed ids ("||"-joined in content.reqIds)
  // leave: all when it names at most one character, none when it names as
  // many parts as were sent, else those it does not name.
  static std::vector<std::string> idsToRemove(const std::vector<std::string>& sent, const kit::Value& reply);
  // "最多%d条,别贪多哦" with the limit.
  static std::string limitText();
  // Starts the call; `replied` gets the reply (maybe nil), `failed` runs
  // when the call fails. The blocks live until the call ends.
  static void send(const kit::Value& requestDict, std::function<void(const kit::Value& reply)> replied,
                   std::function<void()> failed);
};
