#pragma once
// One function of the home grid: a native screen, a web application,
// another installed app or the game box. The server sends every field as
// text; each holds the value as it arrived (nil when the key was absent), so
// a null or a number stays what it was. A plain value record; any thread.
#include <array>
#include <string_view>

#include "foundation/Value.h"

struct KTLOFunctionData {
  kit::Value appID;         // the cache's lookup key
  kit::Value photoKey;      // icon URL
  kit::Value iconHdurl;     // large icon URL
  kit::Value appName;
  kit::Value appSubName;    // subtitle in the function centre
  kit::Value memo;          // description in the function centre
  kit::Value appType;       // "1" native screen, "2" web app, "3" installed app, "4" game box
  kit::Value appAddress;    // screen class name (1, 4) or the app's URL (3)
  kit::Value appDUrl;       // download page of a type "3" app
  kit::Value isInnerOnly;   // company-network-only mark; carried
  kit::Value appOrder;      // server's order value; carried, never used for ordering
  kit::Value isInstall;     // "1" once the function centre added the item
  kit::Value isAppDetail;   // "0": the home page fetches the item's badge number
  kit::Value cormarkUrl;
  kit::Value isNativeHead;

  // The fields by their key (the same in app dictionaries and the cache), in
  // declaration order.
  struct Field {
    std::string_view key;
    kit::Value KTLOFunctionData::*member;
  };
  static const std::array<Field, 15>& fields();

  // An app dictionary as a record: "appID", "appAddress", "appDUrl",
  // "appName", "appType", "isAppDetail", "isInnerOnly" and "photoKey" as
  // they are; "iconHdurl", "appOrder", "isInstall", "memo", "appSubName",
  // "cormarkUrl" and "isNativeHead" as they are when present, else "".
  static KTLOFunctionData paraMoreFunctionsDataFromDict(const kit::Value& dict);

  bool operator==(const KTLOFunctionData&) const = default;
};
