#include "home/MesgBoxRequestHelper.h"

#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Window.h"

std::string MesgBoxRequestHelper::outerBaseUrl() {
  auto base = kit::UserDefaults::standardUserDefaults().stringForKey("serverWai");
  return base ? *base : kit::BuildSettings::get("ServerOuterBase");
}

std::optional<std::string> MesgBoxRequestHelper::userName() {
  return kit::UserDefaults::standardUserDefaults().stringForKey("userName");
}

kit::Value MesgBoxRequestHelper::parameters(const std::string& messageName, const kit::Value& requestDict) {
  kit::Value params = kit::Value::dictionary();
  params.set("baseUrl", kit::Value(outerBaseUrl()));
  params.set("messageName", kit::Value(messageName));
  params.set("requestMethod", kit::Value("post"));
  if (!requestDict.isNil()) params.set("requestDict", requestDict);
  return params;
}

kit::Value MesgBoxRequestHelper::userBody(
    std::initializer_list<std::pair<const char*, std::optional<std::string>>> pairs) {
  auto user = userName();
  if (!user) return kit::Value();
  kit::Value body = kit::Value::dictionary({{"userName", *user}});
  for (const auto& [key, value] : pairs)
    if (value) body.set(key, kit::Value(*value));
  return body;
}

void MesgBoxRequestHelper::showToast(const std::optional<std::string>& text) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, text, kit::Application::shared().keyWindow(),
                                                                      2);
}

void MesgBoxRequestHelper::send(const std::string& messageName, const kit::Value& requestDict,
                                std::function<void(const kit::Value& reply)> received, std::function<void()> failed) {
  auto request = KTLOChainRequest::initWithDictionary(parameters(messageName, requestDict));
  request->startWithCompletionBlockWithSuccess_failure(
      [received = std::move(received)](const std::shared_ptr<KTLOBaseRequest>& done) {
        if (received) received(done->responseDataDict());
      },
      [failed = std::move(failed)](const std::shared_ptr<KTLOBaseRequest>&) {
        if (failed)
          failed();
        else
          showToast(kFailedText);
      });
}

bool MesgBoxRequestHelper::checkReply(const kit::Value& reply) {
  if (!reply.isDictionary()) {
    showToast(kNotDictionaryText);
    return false;
  }
  if (errorCodeIsOne(reply)) {
    showToast(errorMsgOf(reply));
    return false;
  }
  return true;
}

void MesgBoxRequestHelper::saveSetting(const kit::Value& body, std::function<void(const kit::Value& reply)> saved,
                                       NonObjectReply nonObject) {
  send(
      "msgBox/saveSetting", body,
      [saved = std::move(saved), nonObject](const kit::Value& reply) {
        if (!reply.isDictionary()) {
          if (nonObject == NonObjectReply::Fails) PublicMethods::saveFailShowInWindows();
          return;
        }
        if (kit::intOf(reply["errorCode"]) != 0) {
          PublicMethods::saveFailShowInWindows();
          return;
        }
        if (saved) saved(reply);
      },
      [] { PublicMethods::saveFailShowInWindows(); });
}

bool MesgBoxRequestHelper::errorCodeIsOne(const kit::Value& reply) { return kit::intOf(reply["errorCode"]) == 1; }

std::optional<std::string> MesgBoxRequestHelper::errorMsgOf(const kit::Value& reply) {
  return KTLONetworkUtilityHelper::textOf(reply["errorMsg"]);
}
