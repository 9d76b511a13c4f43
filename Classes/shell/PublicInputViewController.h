#pragma once
// A plain text-input page: one text field from its interface file, focused
// as the page appears; a tap on the background ends editing. Main thread
// only; the page owns its view and the field.
#include <memory>

#include "ui/ViewController.h"

namespace kit {
class TextField;
}

class PublicInputViewController : public kit::ViewController {
 public:
  static constexpr const char* kNibName = "PublicInputViewController";

  // The interface file: a screen-sized root view holding the field. The
  // page registers it on first load when start-up has not.
  static void registerInterfaceFile();

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // Resigns the focus of every text field among the view's own subviews.
  void tapBG();

  const std::shared_ptr<kit::TextField>& inputTF() const { return inputTF_; }
  void setInputTF(std::shared_ptr<kit::TextField> field) { inputTF_ = std::move(field); }

 private:
  std::shared_ptr<kit::TextField> inputTF_;
};
