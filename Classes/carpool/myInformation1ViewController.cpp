#include "carpool/myInformation1ViewController.h"

void myInformation1ViewController::registerClass() {
  kit::registerNibScreen<myInformation1ViewController>("myInformation1ViewController", kNibName, CarPoolDetailViewController::buildInterfaceFile);
}

std::shared_ptr<myInformation1ViewController> myInformation1ViewController::initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                   const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<myInformation1ViewController>(nibName);
}

myInformation1ViewController::myInformation1ViewController() : CarPoolDetailViewController(true, true) {}
