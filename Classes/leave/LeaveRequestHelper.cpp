/*
 * Sends a leave request to the server and shows its failures as toasts. The caller gets the reply
 * unexamined through `received`, so it must check for a dictionary and an errorCode itself. A
 * failed request ends here and never reaches `received`.
 */
#include "leave/LeaveRequestHelper.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "foundation/BuildSettings.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"

void LeaveRequestHelper::send(const std::string& messageName, const kit::Value& extra,
                              const std::shared_ptr<kit::View>& place,
                              std::function<void(const kit::Value& reply)> received) {
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  const auto base = defaults.stringForKey("serverWai");
  kit::Value params = kit::Value::dictionary(
      {{"baseUrl", base ? *base : kit::BuildSettings::get("ServerOuterBase")}, {"messageName", messageName}});
  // Without a stored user name no requestDict is set, so `extra` is not sent either.
  if (auto user = defaults.stringForKey("userName")) {
    kit::Value body = kit::Value::dictionary({{"userName", *user}, {"paraWantToken", "token"}});
    // Extras are set last, so one named userName or paraWantToken replaces the standard entry.
    for (const auto& [key, value] : extra.asDictionary()) body.set(key, value);
    params.set("requestDict", body);
  }
  KTLOBaseUtilityHelper::showLoadingOnSuperview(place);
  auto request = KTLOChainRequest::initWithDictionary(params);
  request->startWithCompletionBlockWithSuccess_failure(
      [place, received = std::move(received)](const std::shared_ptr<KTLOBaseRequest>& done) {
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(place);
        received(done->responseDataDict());
      },
      [place](const std::shared_ptr<KTLOBaseRequest>& failed) {
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(place);
        if (failed->requestBussessLogicType() != 0) showFailure(kBusinessFailureCode, place);
      });
}

void LeaveRequestHelper::showFailure(const std::string& code, const std::shared_ptr<kit::View>& place) {
  // Being offline outranks the code: \"1106\" appears in the text only when chexkNetwork gives
  // something other than 0.
  const std::string text = CheckNetwork::chexkNetwork() == 0
                               ? std::string("当前无网络，请检查您的网络状态")
                               : kit::format("小LO开小差了，请稍后再试.\n（错误码：%@）", {code});
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, text, place, 3);
}
