#pragma once
// Another employee's driver offer: route, time, price, free seats and note, with "我 约 Ta" (CarPoolDetailViewController). Made from the interface file
// "CheZhuDetailViewController"; the opener sets the entry's id. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "carpool/CarPoolDetailViewController.h"

class CheZhuDetailViewController : public CarPoolDetailViewController {
 public:
  static constexpr const char* kNibName = "CheZhuDetailViewController";

  static void registerClass();
  static std::shared_ptr<CheZhuDetailViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                      const std::optional<std::string>& bundle);
  CheZhuDetailViewController();

  std::shared_ptr<kit::ImageView> picImageView() const { return photo(); }
  

};
