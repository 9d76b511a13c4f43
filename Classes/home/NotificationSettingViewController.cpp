#include "home/NotificationSettingViewController.h"

#include "home/ScreenTable.h"

NotificationSettingViewController::NotificationSettingViewController() = default;

void NotificationSettingViewController::loadView() {
  ViewController::loadView();
  table_ = ScreenTable::addToView(*view());
}

void NotificationSettingViewController::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  saveOnLeaving();
}
