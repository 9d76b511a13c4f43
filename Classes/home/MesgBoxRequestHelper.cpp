#include "home/MesgBoxRequestHelper.h"

#include "core/KTLONetworkUtilityHelper.h"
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

bool MesgBoxRequestHelper::errorCodeIsOne(const kit::Value& reply) { return kit::intOf(reply["errorCode"]) == 1; }

std::optional<std::string> MesgBoxRequestHelper::errorMsgOf(const kit::Value& reply) {
  return KTLONetworkUtilityHelper::textOf(reply["errorMsg"]);
}
