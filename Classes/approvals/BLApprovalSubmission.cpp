/*
 * Builds the submission request, starts the call and interprets its reply, without keeping any
 * state between calls. A caller makes the body with requestDict, hands it to send, and tests the
 * reply with replyIsEmpty before replySucceeded, since a reply without an error code counts as
 * done.
 */
#include "approvals/BLApprovalSubmission.h"

#include <algorithm>

#include "core/KTLONetworkUtilityHelper.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "home/MesgBoxRequestHelper.h"

kit::Value BLApprovalSubmission::requestDict(const std::vector<std::string>& reqIds, const std::string& status,
                                             const std::string& comments) {
  std::string joined;
  // The comma goes in front of each id but the first, so "12" and "15" give "12,15" and an empty
  // list gives an empty string.
  for (std::size_t i = 0; i < reqIds.size(); ++i) joined += (i ? "," : "") + reqIds[i];
  return MesgBoxRequestHelper::userBody(
      {{"reqIds", joined}, {"submitResult", status}, {"submitComments", comments}});
}

std::string BLApprovalSubmission::commentsFor(const std::string& status, const std::string& opinion) {
  return status == kReject ? opinion : std::string();
}

bool BLApprovalSubmission::replyIsEmpty(const kit::Value& reply) { return !reply.isDictionary() || reply.count() == 0; }

bool BLApprovalSubmission::replySucceeded(const kit::Value& reply) {
  return !KTLONetworkUtilityHelper::errorCodeSaysFailure(reply["errorCode"]);
}

std::vector<std::string> BLApprovalSubmission::idsToRemove(const std::vector<std::string>& sent,
                                                           const kit::Value& reply) {
  const auto failed = KTLONetworkUtilityHelper::textOf(reply["content"]["reqIds"]);
  if (!failed || kit::utf16Length(*failed) <= 1) return sent;
  const auto parts = kit::split(*failed, "||");
  if (parts.size() == sent.size()) return {};
  // Keeps the order of the sent ids: with 7, 8 and 9 sent and "8||9" reported as failed, only 7 is
  // returned.
  std::vector<std::string> remove;
  for (const auto& id : sent)
    if (std::find(parts.begin(), parts.end(), id) == parts.end()) remove.push_back(id);
  return remove;
}

std::string BLApprovalSubmission::limitText() {
  // The limit is a std::size_t, so it is cast to int to suit the %d in the format.
  return kit::format(kLimitFormat, {kit::Value(static_cast<int>(kMaximumIds))});
}

void BLApprovalSubmission::send(const kit::Value& requestDict, std::function<void(const kit::Value& reply)> replied,
                                std::function<void()> failed) {
  MesgBoxRequestHelper::send(kMessage, requestDict, std::move(replied), std::move(failed));
}
