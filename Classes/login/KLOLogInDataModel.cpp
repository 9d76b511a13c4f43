#include "login/KLOLogInDataModel.h"

std::shared_ptr<KLOLogInDataModel> KLOLogInDataModel::paraDataFromDictionary(const kit::Value& dictionary) {
  auto model = std::make_shared<KLOLogInDataModel>();
  model->isAttendance = dictionary["isAttendance"].stringOrNil();
  model->realName = dictionary["realName"].stringOrNil();
  model->sex = dictionary["sex"].stringOrNil();
  model->userIcon = dictionary["userIcon"].stringOrNil();
  return model;
}
