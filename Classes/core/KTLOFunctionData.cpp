#include "core/KTLOFunctionData.h"

const std::array<KTLOFunctionData::Field, 15>& KTLOFunctionData::fields() {
  static const std::array<Field, 15> kFields = {{
      {"appID", &KTLOFunctionData::appID},
      {"photoKey", &KTLOFunctionData::photoKey},
      {"iconHdurl", &KTLOFunctionData::iconHdurl},
      {"appName", &KTLOFunctionData::appName},
      {"appSubName", &KTLOFunctionData::appSubName},
      {"memo", &KTLOFunctionData::memo},
      {"appType", &KTLOFunctionData::appType},
      {"appAddress", &KTLOFunctionData::appAddress},
      {"appDUrl", &KTLOFunctionData::appDUrl},
      {"isInnerOnly", &KTLOFunctionData::isInnerOnly},
      {"appOrder", &KTLOFunctionData::appOrder},
      {"isInstall", &KTLOFunctionData::isInstall},
      {"isAppDetail", &KTLOFunctionData::isAppDetail},
      {"cormarkUrl", &KTLOFunctionData::cormarkUrl},
      {"isNativeHead", &KTLOFunctionData::isNativeHead},
  }};
  return kFields;
}

namespace {

kit::Value valueOrEmptyText(const kit::Value& dict, std::string_view key) {
  return dict.contains(key) ? dict[key] : kit::Value("");
}

}  // namespace

KTLOFunctionData KTLOFunctionData::paraMoreFunctionsDataFromDict(const kit::Value& dict) {
  KTLOFunctionData item;
  item.appID = dict["appID"];
  item.appAddress = dict["appAddress"];
  item.appDUrl = dict["appDUrl"];
  item.appName = dict["appName"];
  item.appType = dict["appType"];
  item.isAppDetail = dict["isAppDetail"];
  item.isInnerOnly = dict["isInnerOnly"];
  item.photoKey = dict["photoKey"];
  item.iconHdurl = valueOrEmptyText(dict, "iconHdurl");
  item.appOrder = valueOrEmptyText(dict, "appOrder");
  item.isInstall = valueOrEmptyText(dict, "isInstall");
  item.memo = valueOrEmptyText(dict, "memo");
  item.appSubName = valueOrEmptyText(dict, "appSubName");
  item.cormarkUrl = valueOrEmptyText(dict, "cormarkUrl");
  item.isNativeHead = valueOrEmptyText(dict, "isNativeHead");
  return item;
}
