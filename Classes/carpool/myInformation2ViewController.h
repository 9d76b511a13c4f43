#pragma once
// The user's own passenger request, with "已 约", "不 约 了" and the edit button (CarPoolDetailViewController). Made from the interface file
// "myInformation2ViewController"; the opener sets the entry's id. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "carpool/CarPoolDetailViewController.h"

class myInformation2ViewController : public CarPoolDetailViewController {
 public:
  static constexpr const char* kNibName = "myInformation2ViewController";

  static void registerClass();
  static std::shared_ptr<myInformation2ViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                      const std::optional<std::string>& bundle);
  myInformation2ViewController();

  std::shared_ptr<kit::ImageView> picImageV() const { return photo(); }
  void DetailRequest() { detailRequest(); }

};
