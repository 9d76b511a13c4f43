#include "carpool/FaBuViewController.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"

void FaBuViewController::registerClass() {
  kit::registerNibScreen<FaBuViewController>("FaBuViewController", kNibName, CarPoolFormViewController::buildInterfaceFile);
}

std::shared_ptr<FaBuViewController> FaBuViewController::initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                               const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<FaBuViewController>(nibName);
}

FaBuViewController::FaBuViewController() : CarPoolFormViewController(false) {}

void FaBuViewController::viewDidLoad() {
  CarPoolFormViewController::viewDidLoad();
  setTitle(std::string("发布"));
}

void FaBuViewController::viewWillDisappear(bool animated) {
  CarPoolFormViewController::viewWillDisappear(animated);
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view());
}

std::string FaBuViewController::parameters() const {
  const kit::Value user = kit::UserDefaults::standardUserDefaults().objectForKey("userName");
  const kit::Value on(onPositionLonLat_.value_or("")), off(offPositionLonLat_.value_or(""));
  if (sijiMode_) {
    const auto& m = *sijiMode_;
    return kit::format(
        "erpCode=%@&publishType=%@&dateType=%@&time=%@&onPosition=%@&offPosition=%@&seatsNum=%@&cost=%@&content=%@&"
        "onPositionLonLat=%@&offPositionLonLat=%@",
        {user, kit::Value(m.publishType), kit::Value(m.dateType), kit::Value(m.time), kit::Value(m.onPosition),
         kit::Value(m.offPosition), kit::Value(m.seatsNum), kit::Value(m.cost), kit::Value(m.content), on, off});
  }
  const auto& m = *chengkeMode_;
  return kit::format(
      "erpCode=%@&publishType=%@&dateType=%@&time=%@&onPosition=%@&offPosition=%@&content=%@&onPositionLonLat=%@&"
      "offPositionLonLat=%@",
      {user, kit::Value(m.publishType), kit::Value(m.dateType), kit::Value(m.time), kit::Value(m.onPosition),
       kit::Value(m.offPosition), kit::Value(m.content), on, off});
}
