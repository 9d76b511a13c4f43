#include "carpool/CheZhuDetailViewController.h"

void CheZhuDetailViewController::registerClass() {
  kit::registerNibScreen<CheZhuDetailViewController>("CheZhuDetailViewController", kNibName, CarPoolDetailViewController::buildInterfaceFile);
}

std::shared_ptr<CheZhuDetailViewController> CheZhuDetailViewController::initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                   const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<CheZhuDetailViewController>(nibName);
}

CheZhuDetailViewController::CheZhuDetailViewController() : CarPoolDetailViewController(true, false) {}
