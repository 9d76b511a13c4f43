/*
 * Copies one function's keys into a record one to one, without conversion or checks, so a reader
 * has to test a value's type before using it as text.
 */
#include "home/KLOHomePageFunctionData.h"

KLOHomePageFunctionData KLOHomePageFunctionData::paraFunctionDataFromDataDictionary(const kit::Value& dict) {
  KLOHomePageFunctionData entry;
  entry.appDUrl = dict["appDUrl"];
  entry.appID = dict["appID"];
  entry.appName = dict["appName"];
  entry.appType = dict["appType"];
  entry.appAddress = dict["appAddress"];
  entry.isInnerOnly = dict["isInnerOnly"];
  entry.photoKey = dict["photoKey"];
  entry.isAppDetail = dict["isAppDetail"];
  entry.cormarkUrl = dict["cormarkUrl"];
  entry.isNativeHead = dict["isNativeHead"];
  return entry;
}
