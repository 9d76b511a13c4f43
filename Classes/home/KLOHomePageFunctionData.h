#pragma once
// One entry of the home reply's "appList", fields as in KTLOFunctionData,
// each taken from the key of its name (nil when absent). A plain value
// record; any thread.
#include "foundation/Value.h"

struct KLOHomePageFunctionData {
  kit::Value appDUrl;
  kit::Value appID;
  kit::Value appName;
  kit::Value appType;
  kit::Value appAddress;
  kit::Value isInnerOnly;
  kit::Value photoKey;
  kit::Value isAppDetail;
  kit::Value cormarkUrl;
  kit::Value isNativeHead;

  static KLOHomePageFunctionData paraFunctionDataFromDataDictionary(const kit::Value& dict);

  bool operator==(const KLOHomePageFunctionData&) const = default;
};
