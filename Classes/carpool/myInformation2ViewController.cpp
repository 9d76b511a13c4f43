#include "carpool/myInformation2ViewController.h"

void myInformation2ViewController::registerClass() {
  kit::registerNibScreen<myInformation2ViewController>("myInformation2ViewController", kNibName, CarPoolDetailViewController::buildInterfaceFile);
}

std::shared_ptr<myInformation2ViewController> myInformation2ViewController::initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                   const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<myInformation2ViewController>(nibName);
}

myInformation2ViewController::myInformation2ViewController() : CarPoolDetailViewController(false, true) {}
