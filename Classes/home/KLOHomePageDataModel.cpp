/*
 * Copies the reply's header fields unconverted and turns each "appList" element into an entry
 * through KLOHomePageFunctionData, without filtering, so duplicates stay.
 */
#include "home/KLOHomePageDataModel.h"

KLOHomePageDataModel KLOHomePageDataModel::paraHomePageDataFromDataDictionary(const kit::Value& content) {
  KLOHomePageDataModel model;
  model.userIcon = content["userIcon"];
  model.realName = content["realName"];
  model.tipMessage = content["tipMessage"];
  model.daKaTime = content["daKaTime"];
  model.workTime = content["workTime"];
  model.isDaka = content["isDaka"];
  model.workTimeMin = content["workTimeMin"];
  model.todoNum = content["todoNum"];
  model.cormarkUrl = content["cormarkUrl"];
  const kit::Value& list = content["appList"];
  // The type is tested first, so the count is asked only of a list.
  if (list.isArray() && list.count() > 0)
    for (const kit::Value& entry : list.asArray())
      model.functionList.push_back(KLOHomePageFunctionData::paraFunctionDataFromDataDictionary(entry));
  return model;
}
