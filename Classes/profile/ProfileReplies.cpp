/*
 * Judges replies to numbered requests and words their failures. A token reply passes three tests
 * in order, a missing record, a refusal, a blank token, and the first that fails shows one toast
 * and ends the check.
 */
#include "profile/ProfileReplies.h"

#include "core/KTLONetworkUtilityHelper.h"
#include "foundation/TextForms.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"
#include "ui/View.h"

std::string ProfileReplies::codedText(const std::string& code) {
  // Checked when the text is built; without a network the code is left out.
  if (CheckNetwork::chexkNetwork() == 0) return "当前无网络，请检查您的网络状态";
  return kit::format("小LO开小差了，请稍后再试.\n（错误码：%@）", {code});
}

// A record without errorCode is no error, and the first test guards the dereference.
bool ProfileReplies::isError(const Parameter& entry) {
  return entry.errorCode && KTLONetworkUtilityHelper::errorCodeSaysFailure(kit::Value(*entry.errorCode));
}

std::optional<std::string> ProfileReplies::tokenOf(const NetworkRequest::Results& tokens,
                                                   const std::shared_ptr<kit::View>& codePlace,
                                                   const std::shared_ptr<kit::View>& refusalPlace) {
  const auto& result = tokens.get();
  if (!result || result->empty()) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, codedText("0000"), codePlace, 3);
    return std::nullopt;
  }
  // Only the first record counts. The refusal is tested before the token, so the server's own text
  // wins over "0001".
  const Parameter& first = result->front();
  if (isError(first)) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, first.errorMsg.value_or(""), refusalPlace, 3);
    return std::nullopt;
  }
  if (!first.randomToken || first.randomToken->empty()) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, codedText("0001"), codePlace, 3);
    return std::nullopt;
  }
  return first.randomToken;
}
