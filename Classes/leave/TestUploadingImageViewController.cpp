/*
 * Puts one upload strip on a plain screen and serves as its delegate. The strip is a view and
 * cannot present screens itself, so it passes them to fangdaVC and pressentVC, which present them
 * modally, and dismissVC closes what was presented.
 */
#include "leave/TestUploadingImageViewController.h"

#include <mutex>

#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "leave/LUploadingImageView.h"
#include "ui/Label.h"

void TestUploadingImageViewController::registerClass() {
  // The flag makes the registration run once per process, however often registerClass is called.
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "TestUploadingImageViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<TestUploadingImageViewController>();
        });
  });
}

void TestUploadingImageViewController::viewDidLoad() {
  view()->setBackgroundColor(kit::Color::whiteColor());
  backView_ = LUploadingImageView::initWithFrame({0, 200, kit::DeviceProfile::current().screenWidth(), 500});
  backView_->detailLabel()->setText(std::string("(必填，最多上传三张)"));
  // The screen owns the strip through backView_, so the way back is weak; a strong pointer would
  // form a cycle.
  backView_->setDelegate(std::weak_ptr<LUploadingViewDelegate>(selfAs<TestUploadingImageViewController>()));
  view()->addSubview(backView_);
}

void TestUploadingImageViewController::fangdaVC(const std::shared_ptr<kit::ViewController>& screen) {
  presentViewController_animated_completion(screen, true);
}

void TestUploadingImageViewController::pressentVC(const std::shared_ptr<kit::ViewController>& picker) {
  presentViewController_animated_completion(picker, true, [] {});
}

// One dismissal serves both ways of presenting, since both go through this screen.
void TestUploadingImageViewController::dismissVC() { dismissViewControllerAnimated_completion(true); }
