#include "carpool/ChengKeDetailViewController.h"

void ChengKeDetailViewController::registerClass() {
  kit::registerNibScreen<ChengKeDetailViewController>("ChengKeDetailViewController", kNibName, CarPoolDetailViewController::buildInterfaceFile);
}

std::shared_ptr<ChengKeDetailViewController> ChengKeDetailViewController::initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                   const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<ChengKeDetailViewController>(nibName);
}

ChengKeDetailViewController::ChengKeDetailViewController() : CarPoolDetailViewController(false, false) {}
