#pragma once
// Another employee's passenger request: route, time and note, with "我 约 Ta" (CarPoolDetailViewController). Made from the interface file
// "ChengKeDetailViewController"; the opener sets the entry's id. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "carpool/CarPoolDetailViewController.h"

class ChengKeDetailViewController : public CarPoolDetailViewController {
 public:
  static constexpr const char* kNibName = "ChengKeDetailViewController";

  static void registerClass();
  static std::shared_ptr<ChengKeDetailViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                      const std::optional<std::string>& bundle);
  ChengKeDetailViewController();

  std::shared_ptr<kit::ImageView> picImageV() const { return photo(); }
  void DetailRequest() { detailRequest(); }

};
