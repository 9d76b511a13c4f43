#include "carpool/EditViewController.h"

#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"

void EditViewController::registerClass() {
  kit::registerNibScreen<EditViewController>("EditViewController", kNibName, CarPoolFormViewController::buildInterfaceFile);
}

std::shared_ptr<EditViewController> EditViewController::initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                               const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<EditViewController>(nibName);
}

EditViewController::EditViewController() : CarPoolFormViewController(true) {}

void EditViewController::setLuxianDetailMode(std::shared_ptr<LuXianDetail> record, std::string indexStr) {
  luxianDetailMode_ = std::move(record);
  indexStr_ = std::move(indexStr);
}

void EditViewController::setQingqiuDetailMode(std::shared_ptr<QingQiuDetail> record, std::string indexStr) {
  qingqiuDetailMode_ = std::move(record);
  indexStr_ = std::move(indexStr);
}

void EditViewController::viewDidLoad() {
  const bool driver = indexStr_ && *indexStr_ == "1";
  shengFenIndex_ = driver ? 0 : 1;
  tempStr = std::string(driver ? "0" : "1");
  Text dateType, time, on, off, content, id;
  if (driver && luxianDetailMode_) {
    const auto& r = *luxianDetailMode_;
    dateType = r.dateType, time = r.time, on = r.onPosition, off = r.offPosition, content = r.content, id = r.id;
    zuoweishuStr = r.seatsNum;
    jiageStr = std::string(r.cost && *r.cost == "免费" ? "0" : "1");
  } else if (!driver && qingqiuDetailMode_) {
    const auto& r = *qingqiuDetailMode_;
    dateType = r.dateType, time = r.time, on = r.onPosition, off = r.offPosition, content = r.content, id = r.id;
  }
  dateStr = dateType;
  timeStr = time;
  // A workday time is stored as "工作日 HH:mm"; the row shows the clock time.
  if (dateStr && *dateStr == "1" && timeStr) {
    const auto blank = timeStr->find(' ');
    if (blank != std::string::npos) {
      const auto next = timeStr->find(' ', blank + 1);
      timeStr = timeStr->substr(blank + 1, next == std::string::npos ? std::string::npos : next - blank - 1);
    }
  }
  startStr = on;
  endStr = off;
  descrTips = content;
  id_ = id;
  CarPoolFormViewController::viewDidLoad();
  setTitle(std::string("编辑"));
}

std::string EditViewController::parameters() const {
  const kit::Value user = kit::UserDefaults::standardUserDefaults().objectForKey("userName");
  const kit::Value on(onPositionLonLat_.value_or("")), off(offPositionLonLat_.value_or(""));
  const kit::Value id(id_.value_or(""));
  if (sijiMode_) {
    const auto& m = *sijiMode_;
    return kit::format(
        "id=%@&erpCode=%@&publishType=%@&dateType=%@&time=%@&onPosition=%@&offPosition=%@&seatsNum=%@&cost=%@&"
        "content=%@&onPositionLonLat=%@&offPositionLonLat=%@",
        {id, user, kit::Value(m.publishType), kit::Value(m.dateType), kit::Value(m.time), kit::Value(m.onPosition),
         kit::Value(m.offPosition), kit::Value(m.seatsNum), kit::Value(m.cost), kit::Value(m.content), on, off});
  }
  const auto& m = *chengkeMode_;
  return kit::format(
      "id=%@&erpCode=%@&publishType=%@&dateType=%@&time=%@&onPosition=%@&offPosition=%@&content=%@&seatsNum=0&"
      "onPositionLonLat=%@&offPositionLonLat=%@",
      {id, user, kit::Value(m.publishType), kit::Value(m.dateType), kit::Value(m.time), kit::Value(m.onPosition),
       kit::Value(m.offPosition), kit::Value(m.content), on, off});
}
