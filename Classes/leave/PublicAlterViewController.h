#pragma once
// A screen without content that shows "提醒" with a message and "确定";
// the button takes the application back to the login screen. Main thread.
#include <memory>
#include <string>

#include "ui/AlertView.h"
#include "ui/ViewController.h"

class PublicAlterViewController : public kit::ViewController, public kit::AlertViewDelegate {
 public:
  static void registerClass();
  PublicAlterViewController() = default;

  void showAlter(const std::string& message);
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;
};
