/*
 * Picks the status and the slot list out of the reply and leaves checking the list's elements to
 * the reader.
 */
#include "meetingrooms/KLOMRFreeOrBusyTimeListDataModel.h"

KLOMRFreeOrBusyTimeListDataModel KLOMRFreeOrBusyTimeListDataModel::paraDataModelFromDataDictionary(
    const kit::Value& content) {
  KLOMRFreeOrBusyTimeListDataModel model;
  model.status = content["status"];
  model.time = content["time"];
  return model;
}
