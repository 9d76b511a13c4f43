/*
 * Judges reply envelopes and builds two texts a request needs, its joined parameters and its
 * address. Results come from the arguments alone, with kit's value conversions and "%@" formatting
 * doing the text work.
 */
#include "core/KTLONetworkUtilityHelper.h"

#include "foundation/TextForms.h"

std::int32_t KTLONetworkUtilityHelper::isValidData(const kit::Value& object) {
  if (!object.isDictionary()) return kNotADictionary;
  return errorCodeSaysFailure(object["errorCode"]) ? kErrorCode : kValid;
}

bool KTLONetworkUtilityHelper::errorCodeSaysFailure(const kit::Value& errorCode) {
  if (errorCode.isNil()) return false;
  // A null, a list or a dictionary cannot say success.
  if (!errorCode.isNumber() && !errorCode.isString()) return true;
  return kit::intOf(errorCode) != 0;
}

std::string KTLONetworkUtilityHelper::getStringFromRequestParaDict(const kit::Value& dictionary) {
  std::string text;
  for (const auto& [key, value] : dictionary.asDictionary()) {
    text += kit::format("%@=%@&", {key, value});
  }
  // Each pair was added with a trailing "&", so a=1 and b=2 give "a=1&b=2&" and the last character
  // goes. Popping from an empty string is undefined, hence the check.
  if (!text.empty()) text.pop_back();
  return text;
}

std::string KTLONetworkUtilityHelper::getNetInterfaceStringUsingBaseUrl_andMessageName(
    const std::optional<std::string>& baseUrl, const std::optional<std::string>& messageName) {
  return kit::format("%@/kloMobile/%@?", {kit::Value(baseUrl), kit::Value(messageName)});
}

std::optional<std::string> KTLONetworkUtilityHelper::textOf(const kit::Value& value) {
  if (value.isString()) return value.asString();
  if (value.isNumber()) return kit::describe(value);
  return std::nullopt;
}
