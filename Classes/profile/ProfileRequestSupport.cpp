/*
 * Looks up the server base and the network state afresh at each call, so a change counts from the
 * next request or message on.
 */
#include "profile/ProfileRequestSupport.h"

#include "foundation/BuildSettings.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/CheckNetwork.h"

std::string ProfileRequestSupport::outerBase() {
  auto base = kit::UserDefaults::standardUserDefaults().stringForKey("serverWai");
  // Only an absent default falls back; an empty one is returned as it is.
  return base ? *base : kit::BuildSettings::get("ServerOuterBase");
}

std::string ProfileRequestSupport::failureText(const std::string& code) {
  if (CheckNetwork::chexkNetwork() == 0) return "当前无网络，请检查您的网络状态";
  return kit::format("小LO开小差了，请稍后再试.\n（错误码：%@）", {code});
}
