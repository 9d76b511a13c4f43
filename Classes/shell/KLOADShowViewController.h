#pragma once
// The wake advert: a full-screen presented screen over the selected tab.
// When it ends it dismisses itself and asks the application delegate for
// the lock page; a tap presents the detail page (type 1). Held by the
// application delegate (showAD) and by its presenter. Main thread only.
#include <memory>

#include "shell/KLOADAdvertBody.h"
#include "ui/ViewController.h"

class KLOADShowViewController : public kit::ViewController {
 public:
  KLOADShowViewController();

  void loadView() override;
  void viewDidLoad() override;

  void setData(std::shared_ptr<KLOADDataModel> data);
  std::shared_ptr<KLOADDataModel> ADData() const;
  // The picture, button and count-down (made with the view).
  const std::shared_ptr<KLOADAdvertBody>& body();

  void removeSelf();
  void openDetail();

 private:
  std::shared_ptr<KLOADAdvertBody> body_;
};
