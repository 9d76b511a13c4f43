#pragma once
// The "content" of the home page's reply: the employee's header, the
// clock-in state and the function list. Values are kept as they arrived
// (nil when absent). A plain value record; any thread.
#include <vector>

#include "foundation/Value.h"
#include "home/KLOHomePageFunctionData.h"

struct KLOHomePageDataModel {
  kit::Value userIcon;     // head picture URL
  kit::Value realName;
  kit::Value tipMessage;   // greeting in the navigation bar
  kit::Value daKaTime;     // time of the last clock-in
  kit::Value workTime;     // time on the job today
  kit::Value isDaka;       // clock-in state
  kit::Value workTimeMin;  // minutes on the job today (480 is the dial's full circle)
  kit::Value todoNum;      // approvals waiting
  std::vector<KLOHomePageFunctionData> functionList;  // "appList", in reply order
  kit::Value cormarkUrl;

  // functionList holds one entry per element when "appList" is a non-empty
  // list, and is empty otherwise.
  static KLOHomePageDataModel paraHomePageDataFromDataDictionary(const kit::Value& content);

  bool operator==(const KLOHomePageDataModel&) const = default;
};
