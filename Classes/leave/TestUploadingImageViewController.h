#pragma once
// A screen holding one attachment strip whose hint marks the pictures as
// required; it presents and dismisses what the strip asks for. Main thread.
#include <memory>

#include "leave/LUploadingViewDelegate.h"
#include "ui/ViewController.h"

class LUploadingImageView;

class TestUploadingImageViewController : public kit::ViewController, public LUploadingViewDelegate {
 public:
  static void registerClass();
  TestUploadingImageViewController() = default;

  void viewDidLoad() override;
  void fangdaVC(const std::shared_ptr<kit::ViewController>& screen) override;
  void pressentVC(const std::shared_ptr<kit::ViewController>& picker) override;
  void dismissVC() override;
  const std::shared_ptr<LUploadingImageView>& backView() const { return backView_; }

 private:
  std::shared_ptr<LUploadingImageView> backView_;
};
