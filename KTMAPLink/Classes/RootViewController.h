#pragma once
// The game's host screen. Its view is the game's drawing surface; it leaves
// the game when the script asks (posting "ktmap-exitApp" pops it) and keeps
// the user record the entry operation hands over for the script.
#include <optional>

#include "foundation/NotificationCenter.h"
#include "foundation/Value.h"
#include "ui/ViewController.h"

class RootViewController : public kit::ViewController {
 public:
  RootViewController();  // no nib and no bundle
  ~RootViewController() override;
  void viewDidLoad() override;

  static void setErpInfo(const kit::Dictionary& info);
  // Posts "ktmap-exitApp" and then "ktmap-exitApp2".
  static void exitApp();

 private:
  std::optional<kit::NotificationCenter::Token> exitObserver_;
};
