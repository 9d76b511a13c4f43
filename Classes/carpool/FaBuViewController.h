#pragma once
// "发布": publishes a ride as a driver (seats and price) or a request as a
// passenger, with "publishCarInfo" (CarPoolFormViewController). Made from
// the interface file "FaBuViewController"; on success it closes itself.
// Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "carpool/CarPoolFormViewController.h"

class FaBuViewController : public CarPoolFormViewController {
 public:
  static constexpr const char* kNibName = "FaBuViewController";

  static void registerClass();
  static std::shared_ptr<FaBuViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                    const std::optional<std::string>& bundle);
  FaBuViewController();

  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;
  void tiJiaoAction() { submit(); }
  void conformAction() { tiJiaoAction(); }
  void jsonToServerAction() { save(); }
  const std::shared_ptr<SiJiMode>& sijiMode() const { return sijiMode_; }
  const std::shared_ptr<ChengKeMode>& chengkeMode() const { return chengkeMode_; }

 protected:
  std::string parameters() const override;
};
