#pragma once
// The user's own driver offer, with "已 约", "不 约 了" and the edit button (CarPoolDetailViewController). Made from the interface file
// "myInformation1ViewController"; the opener sets the entry's id. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "carpool/CarPoolDetailViewController.h"

class myInformation1ViewController : public CarPoolDetailViewController {
 public:
  static constexpr const char* kNibName = "myInformation1ViewController";

  static void registerClass();
  static std::shared_ptr<myInformation1ViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                      const std::optional<std::string>& bundle);
  myInformation1ViewController();

  std::shared_ptr<kit::ImageView> picImageView() const { return photo(); }
  

};
